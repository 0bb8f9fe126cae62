/*
 * Gives the four game states fixed numbers and pairs each with its text; a new state needs a pair
 * and a larger array size.
 */
#pragma once

#include "core/TavikEnumNames.h"

#include <cstdint>

namespace game {

enum class GameState : int32_t { Playing = 0, Loading = 1, Loaded = 2, Menu = 3 };

template <>
struct TavikEnumNames<GameState> {
    static constexpr std::array<std::pair<GameState, std::string_view>, 4> entries{{
        {GameState::Playing, "Playing"},
        {GameState::Loading, "Loading"},
        {GameState::Loaded, "Loaded"},
        {GameState::Menu, "Menu"},
    }};
};

}  // namespace game

/*
 * Numbers the four level states from Startup to Finished and pairs each with its text; a new state
 * needs a pair and a larger array size.
 */
#pragma once

#include "core/TavikEnumNames.h"

#include <cstdint>

namespace game {

enum class LevelState : int32_t { Startup = 0, Ongoing = 1, Ending = 2, Finished = 3 };

template <>
struct TavikEnumNames<LevelState> {
    static constexpr std::array<std::pair<LevelState, std::string_view>, 4> entries{{
        {LevelState::Startup, "Startup"},
        {LevelState::Ongoing, "Ongoing"},
        {LevelState::Ending, "Ending"},
        {LevelState::Finished, "Finished"},
    }};
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class UIShineEffect;
}  // namespace engine

namespace game {

// One league icon of the league header.
class UIRank : public engine::Behaviour {
public:
    enum class RankState { None = 0, Dark = 1, Visible = 2, Shiny = 3, Hide = 4 };

    engine::Ref<engine::RectTransform> rectTransform;
    // The shine effect on the icon, on only in the Shiny state.
    engine::Ref<engine::UIShineEffect> shiny;
    engine::Ref<engine::Text> name;
    RankState state = RankState::None;
    engine::Ref<engine::Image> image;
    engine::Color darkColor{0.25f, 0.25f, 0.25f, 1};

    // Nothing when the state is already the current one.
    void SetState(RankState newState);
};

}  // namespace game

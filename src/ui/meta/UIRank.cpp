/*
 * Switches a league icon between looks by setting its shine, name label and tint together whenever
 * the state changes.
 */
#include "ui/meta/UIRank.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"

namespace game {

void UIRank::SetState(RankState newState) {
    if (newState == state) return;
    state = newState;
    // None is recorded, but the icon, label and shine stay as the previous state left them.
    if (newState == RankState::None) return;
    const bool shown = newState == RankState::Shiny;
    if (engine::UIShineEffect* shine = shiny.Get()) shine->set_enabled(shown);
    if (engine::Text* label = name.Get()) label->gameObject()->SetActive(shown);
    engine::Image* icon = image.Get();
    if (!icon) return;
    switch (newState) {
        case RankState::Dark:
            icon->set_color(darkColor);
            break;
        case RankState::Hide:
            icon->set_color({0, 0, 0, 0});
            break;
        // Visible and Shiny share the white tint; the shine and label tell them apart.
        default:
            icon->set_color(engine::Color::white());
            break;
    }
}

}  // namespace game

/*
 * Shows the match's trophies whenever the object is enabled, then lets two delayed tweens count
 * the number down to zero and fade the group out.
 */
#include "ui/meta/UICollectedTrophies.h"

#include "core/GameData.h"
#include "core/TavikInt.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

#include <string>

namespace game {

void UICollectedTrophies::OnEnabled() {
    GameData* data = GameData::Instance();
    const int trophies = data ? TavikInt::ValueOf(data->trophies) : 0;
    engine::CanvasGroup* fade = group.Get();
    if (fade) engine::Tweens::Kill(fade, false);
    if (trophies <= 0) {
        if (fade) fade->set_alpha(0);
        return;
    }
    if (fade) {
        fade->set_alpha(1);
        // The fade runs from 3.5 s to 4 s and the count below from 2 s to 4 s, so both end
        // together.
        engine::TweenShortcuts::Fade(fade, 0, 0.5f).SetDelay(3.5f);
    }
    if (engine::Text* text = textMesh.Get()) {
        engine::Tweens::Kill(text, false);
        text->set_text(std::to_string(trophies));
        engine::TweenShortcuts::CounterTo(text, trophies, 0, 2).SetDelay(2);
    }
}

}  // namespace game

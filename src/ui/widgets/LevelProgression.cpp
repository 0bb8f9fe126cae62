/*
 * Keeps a row of sliders in line with float variables. OnCreate binds a listener to the variable
 * of each slot, and a change then runs UpdateSlider, which slides to the new value. OnEnabled and
 * OnLevelStart set the sliders directly, without a tween: the first to the current values, the
 * second to zero.
 */
#include "ui/widgets/LevelProgression.h"

#include "core/GameData.h"
#include "core/TavikFloat.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"

namespace game {

void LevelProgression::OnCreate() {
    if (transform()->childCount() > 0)
        _backgroundRect = engine::Ref<engine::RectTransform>(transform()->GetChild(0)->GetComponent<engine::RectTransform>());
    if (BaseGameData* data = gameData(); data && data->onLevelStart)
        data->onLevelStart->BindListener(TavikAction(this, &LevelProgression::OnLevelStart));
    for (size_t i = 0; i < sliders.size(); ++i) {
        const PlayerSlider& entry = sliders[i];
        if (engine::Slider* slider = entry.slider.Get()) slider->gameObject()->SetActive(entry.enabled);
        // By index: the list may be edited, the binding stays with its slot.
        if (TavikFloat* progression = entry.progression.Get())
            progression->BindListener(TavikAction(this, [this, i] {
                if (i < sliders.size()) UpdateSlider(sliders[i]);
            }));
    }
}

// Jumps to the present values, so a bar that was disabled while its variable changed does not come
// back showing an old one.
void LevelProgression::OnEnabled() {
    for (const PlayerSlider& entry : sliders)
        if (engine::Slider* slider = entry.slider.Get(); slider && entry.progression)
            slider->set_value(entry.progression->value());
}

void LevelProgression::OnLevelStart() {
    for (const PlayerSlider& entry : sliders) {
        if (engine::Slider* slider = entry.slider.Get()) {
            slider->gameObject()->SetActive(entry.enabled);
            slider->set_value(0);
        }
    }
}

void LevelProgression::UpdateSlider(const PlayerSlider& entry) {
    engine::Slider* slider = entry.slider.Get();
    TavikFloat* progression = entry.progression.Get();
    if (!slider || !progression) return;
    // The latest value wins: the old tween stops and the new one starts from where the slider
    // stands. Being speed based, the time depends on the distance, so from 0.2 to 0.7 at a
    // duration of 0.5 takes one second after the delay.
    engine::Tweens::Kill(slider);
    engine::TweenShortcuts::Value(slider, progression->value(), duration)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetDelay(delay);
}

}  // namespace game

/*
 * Shows health as two fills and a number. When bound, the bar takes the parent character's health
 * at creation as full and follows its change event into SetValue, which turns health into a
 * fraction for set_value; unbound, callers may pass fractions to set_value directly. The first
 * slider jumps to the fraction, then AnimateValue sends the trailing one after it. Visibility is
 * decided in set_value along the way.
 */
#include "ui/widgets/HealthBar.h"

#include "battle/units/CharacterController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace game {

// The character and the subscription token are left out on purpose: OnCreate finds and subscribes
// for the copy itself, and sharing them would let the copy's OnDestroyed end the source's
// subscription.
HealthBar::HealthBar(const HealthBar& other)
    : TavikBehavior(other),
      characterControllerBind(other.characterControllerBind),
      instantFillSlider(other.instantFillSlider),
      hideWhenFull(other.hideWhenFull),
      hideWhenEmpty(other.hideWhenEmpty),
      useFillSlider(other.useFillSlider),
      fillSlider(other.fillSlider),
      fillDuration(other.fillDuration),
      fillDelay(other.fillDelay),
      text(other.text),
      textDuration(other.textDuration),
      valueFactor(other.valueFactor),
      _initialValue(other._initialValue) {}

void HealthBar::OnCreate() {
    _canvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    if (characterControllerBind) {
        if (CharacterController* character = GetComponentInParent<CharacterController>(true)) {
            _characterController = engine::Ref<CharacterController>(character);
            _initialValue = character->health;
            _healthToken = character->OnHealthChanged.Subscribe(this, [this](float health) { SetValue(health); });
        }
    }
    set_value(1);
    if (engine::Slider* trailing = fillSlider.Get()) {
        engine::Tweens::Kill(trailing, true);
        if (!useFillSlider && trailing->fillRect) trailing->fillRect->gameObject()->SetActive(false);
        if (hideWhenFull) SetVisibility(false);
    }
}

void HealthBar::OnDestroyed() {
    if (CharacterController* character = _characterController.Get()) character->OnHealthChanged.Unsubscribe(_healthToken);
}

float HealthBar::value() const {
    const engine::Slider* slider = instantFillSlider.Get();
    return slider ? slider->value() : 0;
}

// Takes absolute health, unlike set_value: with a full health of 200, a health of 50 fills a
// quarter while the text counts to 50 times valueFactor.
void HealthBar::SetValue(float health) {
    // A zero full health would divide by zero: such a bar reads as empty.
    set_value(_initialValue > 0 ? health / _initialValue : 0);
    AnimateText(health);
}

void HealthBar::set_value(float fraction) {
    if (engine::Slider* slider = instantFillSlider.Get()) slider->set_value(fraction);
    if (!engine::Application::isPlaying()) return;
    CharacterController* character = _characterController.Get();
    // The reveal comes before the empty check, so a drop to 0 ends hidden when hideWhenEmpty is
    // set. A character already in its "Dead" state does not bring the bar back.
    if (fraction != 1 && hideWhenFull && (!character || !character->HasState("Dead"))) SetVisibility(true);
    if (fraction <= 0 && hideWhenEmpty) SetVisibility(false);
    AnimateValue();
    if (!characterControllerBind) AnimateText(fraction);
}

void HealthBar::AnimateValue() {
    engine::Slider* trailing = fillSlider.Get();
    // When both references name the same slider, a tween would pull against the value just set, so
    // none is started.
    if (!trailing || trailing == instantFillSlider.Get()) return;
    if (!useFillSlider) {
        if (trailing->fillRect) trailing->fillRect->gameObject()->SetActive(false);
        return;
    }
    // Each change restarts the delay, so quick hits merge into one slide from wherever the
    // trailing fill stands. With the defaults it settles 0.8 s after the last hit: 0.3 s of
    // waiting and 0.5 s of sliding.
    engine::Tweens::Kill(trailing);
    engine::TweenShortcuts::Value(trailing, value(), fillDuration).SetDelay(fillDelay);
}

void HealthBar::AnimateText(float shown) {
    engine::Text* label = text.Get();
    if (!label) return;
    engine::Tweens::Kill(label, true);
    // Both ends are cut to whole numbers: with valueFactor 100, going from 1 to 0.255 counts from
    // 100 to 25.
    engine::TweenShortcuts::CounterTo(label, static_cast<int>(valueFactor * _previousValue),
                                      static_cast<int>(valueFactor * shown), textDuration);
    _previousValue = shown;
}

void HealthBar::SetVisibility(bool visible) {
    gameObject()->SetActive(visible);
    if (visible)
        if (engine::CanvasGroup* group = _canvasGroup.Get()) group->set_alpha(1);
}

}  // namespace game

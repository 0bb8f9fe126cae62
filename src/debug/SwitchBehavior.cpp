/*
 * Keeps a switch's knob, icons and colours in step with a bound bool variable. SetSmartBool hooks
 * a listener to the variable and shows its state; from then on clicks and outside changes both
 * arrive at SetSlider, which ignores a state already shown. A click writes only the variable, and
 * the display follows from it.
 */
#include "debug/SwitchBehavior.h"

#include "core/TavikBool.h"
#include "feedback/TweenSequence.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"

namespace game {
namespace {

constexpr float kKnobDuration = 0.25f;

void ShowIcon(engine::GameObject* icon, bool active, bool restart) {
    if (!icon) return;
    icon->SetActive(active);
    if (!restart || !active) return;
    if (auto* sequence = icon->GetComponent<TweenSequence>()) sequence->Restart();
}

}  // namespace

// Binding state isn't copied: the copy starts unbound and can bind itself on its own first frame.
SwitchBehavior::SwitchBehavior(const SwitchBehavior& other)
    : SubmitBehavior(other),
      smartBool(other.smartBool),
      reverseBool(other.reverseBool),
      enableIcon(other.enableIcon),
      disableIcon(other.disableIcon),
      _slider(other._slider) {}

engine::Slider* SwitchBehavior::slider() const { return _slider.Get(); }

void SwitchBehavior::Init() {
    SubmitBehavior::Init();
    if (!_slider) _slider = engine::Ref<engine::Slider>(GetComponentInChildren<engine::Slider>(true));
}

void SwitchBehavior::OnFirstFrame() {
    if (!engine::Application::isPlaying()) return;
    if (!_hasBinded) SetSmartBool(smartBool.Get());
    RefreshColors();
}

void SwitchBehavior::SetSmartBool(TavikBool* variable) {
    if (!_hasInit) Init();
    if (!_slider || !variable) return;
    smartBool = engine::Ref<TavikBool>(variable);
    variable->BindListener(TavikAction(this, [this] { SetSlider(false); }));
    SetSlider(true);
    // Taken after SetSlider, so it holds the shown state with reverseBool already applied.
    _initialValue = _value;
    _hasBinded = true;
}

void SwitchBehavior::SetSlider(bool init) {
    if (!engine::Application::isPlaying()) return;
    const bool previous = _value;
    TavikBool* variable = smartBool.Get();
    // With reverseBool set, a true variable shows as off; with no variable the switch counts as
    // on.
    const bool on = variable ? variable->value() != reverseBool : true;
    if (on == previous && !init) return;
    _value = on;
    if (engine::Slider* knob = _slider.Get(); knob && variable) {
        // A knob still sliding from an earlier change is stopped, so two tweens don't pull at it.
        engine::Tweens::Kill(knob);
        engine::TweenShortcuts::Value(knob, on ? 1.0f : 0.0f, kKnobDuration).SetUpdate(true);
    }
    ShowIcon(enableIcon.Get(), on, !init);
    ShowIcon(disableIcon.Get(), !on, !init);
    RefreshColors();
    OnValueChanged.Invoke();
}

void SwitchBehavior::RefreshColors() {
    if (!smartBool) return;
    if (_value)
        EnableColors();
    else
        DisableColors();
}

void SwitchBehavior::OnPointerClick(engine::PointerEventData& eventData) {
    SubmitBehavior::OnPointerClick(eventData);
    if (!IsInteractable()) return;
    // The variable notifies, and the bound callback shows the new state first.
    if (TavikBool* variable = smartBool.Get()) variable->set_value(!variable->value());
    // Returns early if the callback has shown the change, so OnValueChanged isn't raised twice.
    SetSlider(false);
}

bool SwitchBehavior::HasBeenModified() const {
    // An empty _initialValue yields null here, not an exception.
    const bool* initial = std::any_cast<bool>(&_initialValue);
    return _hasBinded && initial && *initial != _value;
}

}  // namespace game

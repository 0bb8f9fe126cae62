/*
 * Keeps a toggle's state, its graphic and its group in step. Clicks, submits and set_isOn all pass
 * through Set, which may refuse, then tells the group, updates the graphic and raises the event.
 * The group switches the other toggles off by writing their state directly. Toggles register while
 * enabled, and listeners may change or destroy toggles during a notice, so loops that notify walk
 * a copy of the list.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace engine {

ToggleGroup* Toggle::group() const { return _group.Get(); }

void Toggle::set_group(ToggleGroup* value) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(this);
    _group = value;
    // A disabled toggle only remembers its group; OnEnabled registers it later.
    if (value && isActiveAndEnabled()) {
        value->RegisterToggle(this);
        if (_isOn) value->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) return;
    ToggleGroup* g = _group.Get();
    // The group may keep its last toggle on.
    if (!value && g && g->isActiveAndEnabled() && !g->allowSwitchOff && isActiveAndEnabled() && g->AnyTogglesOn() &&
        g->ActiveToggles().size() == 1 && g->ActiveToggles().front() == this)
        return;
    // Stored before the group is told, so listeners that run meanwhile read the new state.
    _isOn = value;
    // Listeners of the toggles being switched off may destroy this one; the Ref then turns empty
    // and nothing more is touched.
    Ref<Toggle> self(this);
    if (value && g && g->isActiveAndEnabled() && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    if (!self) return;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (isActiveAndEnabled() && IsInteractable()) set_isOn(!_isOn);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) set_isOn(!_isOn);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    if (ToggleGroup* g = _group.Get()) {
        g->RegisterToggle(this);
        // If several toggles of a group start on, the last one enabled stays on.
        if (_isOn && g->isActiveAndEnabled()) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisabled() {
    // The _group reference is kept, so enabling again rejoins the group.
    if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(this);
    Selectable::OnDisabled();
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t; });
    // Registering twice has no effect. The list order decides which toggle counts as first.
    if (std::find(_toggles.begin(), _toggles.end(), Ref<Toggle>(toggle)) == _toggles.end()) _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    const std::vector<Ref<Toggle>> toggles = _toggles;
    for (const Ref<Toggle>& t : toggles) {
        Toggle* other = t.Get();
        if (!other || other == toggle || !other->_isOn) continue;
        // Set is bypassed here, so its check for the group's last toggle cannot refuse the change.
        other->_isOn = false;
        other->ShowGraphic();
        if (sendCallback) other->onValueChanged.Invoke(false);
    }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : _toggles)
        if (Toggle* toggle = t.Get(); toggle && toggle->isOn()) out.push_back(toggle);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Lifted for the loop, or Set would refuse to turn off the last toggle.
    allowSwitchOff = true;
    const std::vector<Ref<Toggle>> toggles = _toggles;
    for (const Ref<Toggle>& t : toggles)
        if (Toggle* toggle = t.Get()) toggle->Set(false, sendCallback);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn()) {
        for (const Ref<Toggle>& t : _toggles)
            if (Toggle* toggle = t.Get()) {
                toggle->set_isOn(true);
                // Leaving at once also matters because a listener may have changed _toggles, which
                // this loop walks without a copy.
                break;
            }
    }
}

}  // namespace engine

#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch flipped by a click or submit. `graphic` (the check mark) shows while on.
// In a group, turning one on turns the others off; the group may refuse turning the last one
// off. `onValueChanged` is raised only when the value changes, and never by
// SetIsOnWithoutNotify.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() = default;
    Toggle(const Toggle&) = default;

    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void set_isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const;
    void set_group(ToggleGroup* value);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace engine

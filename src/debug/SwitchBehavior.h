#pragma once

#include "debug/SubmitBehavior.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game {

class TavikBool;

// An on/off switch bound to a bool variable; the slider's knob sits at 1 while on.
class SwitchBehavior : public SubmitBehavior {
public:
    SwitchBehavior() = default;
    SwitchBehavior(const SwitchBehavior& other);

    engine::Ref<TavikBool> smartBool;
    bool reverseBool = false;
    engine::Ref<engine::GameObject> enableIcon;
    engine::Ref<engine::GameObject> disableIcon;

    void Init() override;
    void OnFirstFrame() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    bool HasBeenModified() const override;

    void SetSmartBool(TavikBool* variable);
    void SetSlider(bool init);
    void RefreshColors();

    bool shownValue() const { return _value; }
    engine::Slider* slider() const;

private:
    engine::Ref<engine::Slider> _slider;
    bool _value = false;
};

}  // namespace game

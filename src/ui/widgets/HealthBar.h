#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Slider;
class Text;
}  // namespace engine

namespace game {

class CharacterController;

// The health of the character it sits under: an instant fill, a trailing fill and a counting
// number; hidden while full and when empty.
class HealthBar : public TavikBehavior {
public:
    HealthBar() = default;
    HealthBar(const HealthBar& other);

    bool characterControllerBind = true;
    engine::Ref<engine::Slider> instantFillSlider;
    bool hideWhenFull = true;
    bool hideWhenEmpty = true;
    bool useFillSlider = true;
    engine::Ref<engine::Slider> fillSlider;
    float fillDuration = 0.5f;
    float fillDelay = 0.3f;
    engine::Ref<engine::Text> text;
    float textDuration = 0.5f;
    float valueFactor = 1;

    float value() const;
    void set_value(float fraction);

    void OnCreate() override;
    void OnDestroyed() override;
    virtual void SetValue(float health);
    virtual void SetInitialValue(float health) { _initialValue = health; }
    virtual void SetVisibility(bool visible);
    virtual void AnimateValue();
    virtual void AnimateText(float value);

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<CharacterController> _characterController;
    engine::Event<float>::Token _healthToken = 0;
    float _initialValue = 100;
    float _previousValue = 0;
};

}  // namespace game

#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Material;
class RectTransform;
class Selectable;
class Text;
class UIEffect;
}  // namespace engine

namespace game {

class UIColorListener;

// The touch feel every button shares: it shrinks while pressed, looks greyed while its
// selectable is not interactable (mirrored within a frame of any change), and plays a haptic
// selection tick on a click when vibration is on. Animations run in real time.
class ClickableBehavior : public TavikBehavior,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerClickHandler {
public:
    ClickableBehavior() = default;
    ClickableBehavior(const ClickableBehavior& other);

    engine::Ref<engine::Text> textMesh;
    std::string text;
    bool changeElementsColors = false;
    bool overrideSettings = false;
    float duration = 0.2f;
    float shrinkScale = 0.95f;
    float disabledScale = 0.95f;

    void OnCreate() override;
    void OnEnabled() override;
    void OnFrame() override;

    virtual void Init();
    // Collects the parts again and re-applies the look.
    virtual void Refresh();
    virtual void GetElements();
    virtual void UpdateText();
    virtual void Press();
    virtual void Release();
    virtual void Enable();
    virtual void Disable();
    virtual void EnableColors();
    virtual void DisableColors();
    virtual void SetGrayscale(bool on);
    // Runs after every change between the enabled and the disabled look.
    virtual void RecordChanges() {}
    virtual bool IsInteractable() const;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    bool isEnabledLook() const { return _isEnabled; }
    bool isPressed() const { return _isPress; }
    engine::Vector3 initialScale() const { return _initialScale; }

protected:
    float EffectiveDuration() const { return overrideSettings ? duration : _duration; }
    float EffectiveFactor() const;

    bool _hasInit = false;
    engine::Ref<engine::Selectable> _selectable;

private:
    void Awake();
    void SwitchEffects(bool greyed);

    float _duration = 0.2f;
    float _shrinkScale = 0.95f;
    float _disabledScale = 0.95f;
    bool _isEnabled = true;
    bool _isPress = false;
    engine::Vector3 _initialScale;
    std::string _previousText;
    bool _hasAwake = false;
    engine::Ref<engine::Image> _foregroundImage;
    std::shared_ptr<engine::Material> _initialForegroundMaterial;
    std::vector<engine::Ref<engine::UIEffect>> _materialEffects;
    std::vector<engine::Ref<UIColorListener>> _colorListeners;
    std::vector<std::string> _colorListenersColorNames;
};

// A push button whose face sinks into its base: three stretched child rects ("Button Outline",
// "Button Background", "Button Foreground") move by the depth when pressed or disabled.
class ButtonBehavior : public ClickableBehavior {
public:
    ButtonBehavior() = default;
    ButtonBehavior(const ButtonBehavior& other);

    float depth = 28;
    float outlineWidth = 12;

    void Init() override;
    void Refresh() override;
    void GetElements() override;
    void Press() override;
    void Release() override;

    void InitElements();
    float GetDepth() const { return overrideSettings ? depth : _depth; }
    float GetOutlineWidth() const { return overrideSettings ? outlineWidth : _outlineWidth; }
    void AnimateOffsetMax(engine::RectTransform* rect, float x, float y, float duration);
    void AnimateOffsetMin(engine::RectTransform* rect, float x, float y, float duration);

private:
    void Place(bool down, bool animate);
    std::string OffsetId(const engine::RectTransform* rect) const;

    float _depth = 28;
    float _outlineWidth = 12;
    engine::Ref<engine::RectTransform> _outline;
    engine::Ref<engine::RectTransform> _background;
    engine::Ref<engine::RectTransform> _foreground;
};

}  // namespace game

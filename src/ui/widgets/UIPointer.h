#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Renderer;
class RectTransform;
}  // namespace engine

namespace game {

class TavikSceneObject;

// An arrow kept at the screen edge (or over the target) pointing at a world object; shown and
// hidden by the target's visibility as its mode says, after every frame's updates.
class UIPointer : public TavikBehavior {
public:
    enum class TargetType { Custom = 0, TavikVar = 1 };
    enum class VisibilityType { Always = 0, Hidden = 1, Visible = 2, Manual = 3 };

    UIPointer() = default;
    UIPointer(const UIPointer& other);

    TargetType targetType = TargetType::Custom;
    engine::Ref<engine::GameObject> customTarget;
    engine::Ref<TavikSceneObject> tavikVarTarget;
    std::string rendererName;
    bool isTargetVisible = false;
    VisibilityType visibilityType = VisibilityType::Hidden;
    float followMargin = 100;
    float rotationLerp = 0.3f;
    bool hidePointerWhenVisible = true;
    engine::Ref<engine::RectTransform> pointerPivot;
    float scaleDuration = 0.3f;
    engine::Ease scaleEase = engine::Ease::OutBack;
    float scaleOvershoot = 1.70158f;

    void OnCreate() override;
    void OnLateFrame() override;
    virtual void Init();
    virtual void OnTavikVarTargetChange();
    virtual void SetVisibility(bool visible);
    virtual bool IsTargetVisible() const;
    virtual void Show() { SetVisibility(true); }
    virtual void Hide() { SetVisibility(false); }
    void SetTarget(engine::GameObject* target);
    bool noRendererFound() const;
    bool isVisible() const { return _isVisible; }

private:
    bool _hasInit = false;
    engine::Ref<engine::GameObject> _target;
    engine::Ref<engine::Renderer> _targetRenderer;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector3 _initialScale;
    engine::Vector3 _centerOffset;
    bool _isVisible = false;
};

// Draws the virtual joystick where the touch began, its knob toward the finger.
class JoystickUI : public TavikBehavior {
public:
    JoystickUI() = default;
    JoystickUI(const JoystickUI& other);

    bool alwaysHidden = false;
    bool hideOnTouchEnded = true;
    bool resetOnTouchEnded = true;
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::RectTransform> glow;

    void OnCreate() override;
    void OnFirstFrame() override;
    virtual void OnTouchBegan();
    virtual void OnTouchMoved();
    virtual void OnTouchEnded();
    virtual void Refresh();
    virtual void SetVisibility(bool shown);

private:
    bool TouchStartedOnInterface() const;
    void OnJoystickStep();

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _screenSize;
    float _screenRatio = 1;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Vector2 _initialPosition;
    float _screenWidthFactor = 1;
};

// Copies its rect's positions for inspection after every frame's updates.
class RectTransformInfos : public TavikBehavior {
public:
    engine::Vector3 position;
    engine::Vector2 anchoredPosition;
    void OnLateFrame() override;
};

}  // namespace game

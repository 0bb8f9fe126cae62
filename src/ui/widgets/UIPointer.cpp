/*
 * Drives two screen widgets from game state: an arrow that follows a world object, and a joystick
 * drawn from the shared touch variables. For the arrow, SetTarget picks the object and the
 * renderer whose bounds give the aiming point; each late frame then settles visibility first and
 * places and turns the arrow only while it is shown. The joystick works through listeners bound in
 * OnCreate: touch begin, touch move and direction changes draw through Refresh, while touch end
 * resets the parts. Refresh relies on the screen size and scale factor measured once in OnCreate.
 * A small helper also mirrors a rect's positions into fields.
 */
#include "ui/widgets/UIPointer.h"

#include "core/GameData.h"
#include "core/TavikSceneObject.h"
#include "core/TouchManager.h"
#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"
#include "util/extensions/BoundsExtensions.h"
#include "util/extensions/ScreenSpaceExtensions.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace game {

// Copies the settings only. _hasInit and the references found at run time keep their defaults, so
// the copy runs its own Init and binds its own listener.
UIPointer::UIPointer(const UIPointer& other)
    : TavikBehavior(other),
      targetType(other.targetType),
      customTarget(other.customTarget),
      tavikVarTarget(other.tavikVarTarget),
      rendererName(other.rendererName),
      visibilityType(other.visibilityType),
      followMargin(other.followMargin),
      rotationLerp(other.rotationLerp),
      hidePointerWhenVisible(other.hidePointerWhenVisible),
      pointerPivot(other.pointerPivot),
      scaleDuration(other.scaleDuration),
      scaleEase(other.scaleEase),
      scaleOvershoot(other.scaleOvershoot) {}

void UIPointer::OnCreate() { Init(); }

// Does its work once, whichever of OnCreate, SetTarget or SetVisibility comes first. The flag is
// raised before the work because SetTarget, called below, calls Init again and would otherwise
// recurse without end.
void UIPointer::Init() {
    if (_hasInit) return;
    _hasInit = true;
    _rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    // The scale is read before it is zeroed, since SetVisibility later grows the pointer back to
    // it. Scale zero matches _isVisible being false.
    _initialScale = transform()->localScale();
    transform()->set_localScale(engine::Vector3::zero());
    _isVisible = false;
    if (targetType == TargetType::TavikVar) {
        if (TavikSceneObject* variable = tavikVarTarget.Get()) {
            variable->BindListener(TavikAction(this, &UIPointer::OnTavikVarTargetChange));
            SetTarget(variable->value().Get());
        }
    } else {
        SetTarget(customTarget.Get());
    }
}

void UIPointer::OnTavikVarTargetChange() {
    if (TavikSceneObject* variable = tavikVarTarget.Get()) SetTarget(variable->value().Get());
}

// Null means no target. Init runs first, so that a call made before OnCreate is not overwritten
// afterwards by the configured target.
void UIPointer::SetTarget(engine::GameObject* target) {
    Init();
    customTarget = _target = engine::Ref<engine::GameObject>(target);
    if (!target) {
        _targetRenderer = {};
        return;
    }
    const bool anyName = TavikExtensions::IsNullOrEmpty(rendererName);
    engine::Renderer* found = nullptr;
    // The first enabled renderer on an active object that fits the name wins. Without a name any
    // renderer fits, and finding none then clears the reference.
    for (engine::Renderer* renderer : target->GetComponentsInChildren<engine::Renderer>()) {
        if (!renderer->enabled() || !renderer->gameObject()->activeInHierarchy()) continue;
        if (anyName || renderer->gameObject()->name == rendererName) {
            found = renderer;
            break;
        }
    }
    // A name that matches nothing keeps the renderer found before.
    if (found || anyName) _targetRenderer = engine::Ref<engine::Renderer>(found);
    // Measured once per call: a target at height 2 whose bounds are centred at height 3 gives an
    // offset of 1, which OnLateFrame adds to the target's current position.
    if (engine::Renderer* renderer = _targetRenderer.Get())
        _centerOffset = renderer->bounds().center - target->transform()->position();
}

bool UIPointer::noRendererFound() const { return engine::Application::isPlaying() && !_targetRenderer; }

// A missing target counts as not visible, but a target without a renderer counts as visible, so
// the Hidden mode keeps the pointer away from it.
bool UIPointer::IsTargetVisible() const {
    const engine::GameObject* target = _target.Get();
    if (!target) return false;
    if (!_targetRenderer) return true;
    return TavikExtensions::IsVisible(target);
}

// OnLateFrame asks for the same state frame after frame, so an unchanged state returns early;
// otherwise the tween would be restarted every frame. On a real change the running tween is
// stopped and the new one starts from the scale reached so far.
void UIPointer::SetVisibility(bool visible) {
    Init();
    if (_isVisible == visible) return;
    _isVisible = visible;
    engine::Transform* t = transform();
    engine::Tweens::Kill(t);
    if (visible) {
        engine::TweenShortcuts::Scale(t, _initialScale, scaleDuration).SetEase(scaleEase, scaleOvershoot);
    } else {
        engine::TweenShortcuts::Scale(t, engine::Vector3::zero(), scaleDuration).SetEase(engine::Ease::OutQuad);
    }
}

void UIPointer::OnLateFrame() {
    engine::GameObject* target = _target.Get();
    if (!target) {
        if (_isVisible) Hide();
        return;
    }
    isTargetVisible = IsTargetVisible();
    engine::RectTransform* arrow = pointerPivot.Get();
    // Only the arrow part is switched off here. The rest of the pointer can stay up as a marker
    // over a visible target, as in the Always mode.
    if (hidePointerWhenVisible && arrow) arrow->gameObject()->SetActive(!isTargetVisible);
    switch (visibilityType) {
        case VisibilityType::Always: Show(); break;
        case VisibilityType::Hidden: SetVisibility(!isTargetVisible); break;
        case VisibilityType::Visible: SetVisibility(isTargetVisible); break;
        case VisibilityType::Manual: break;
    }
    // Once hidden, the pointer is no longer moved, so it shrinks away where it stood.
    if (!_isVisible) return;
    const engine::Vector3 aim = target->transform()->position() + _centerOffset;
    if (engine::RectTransform* rect = _rectTransform.Get()) TavikExtensions::FollowInScreen(rect, aim, followMargin);
    if (arrow) TavikExtensions::PointAt(arrow, aim, rotationLerp);
}

// ------------------------------------------------------------------------ JoystickUI

JoystickUI::JoystickUI(const JoystickUI& other)
    : TavikBehavior(other),
      alwaysHidden(other.alwaysHidden),
      hideOnTouchEnded(other.hideOnTouchEnded),
      resetOnTouchEnded(other.resetOnTouchEnded),
      handle(other.handle),
      glow(other.glow) {}

void JoystickUI::OnCreate() {
    _rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    _canvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    // The joystick only displays the touch, so it must not catch raycasts meant for the interface
    // under it.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->blocksRaycasts = false;
        group->interactable = false;
    }
    _screenSize = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    _screenRatio = _screenSize.x > 0 ? _screenSize.y / _screenSize.x : 1;
    BaseGameData* data = gameData();
    const engine::Camera* camera = data ? data->mainCamera.Get() : nullptr;
    // Width relative to 1125 pixels: a camera 1080 pixels wide gives 0.96. Refresh divides by this
    // factor, hence the fallback to 1 below.
    _screenWidthFactor = (camera ? static_cast<float>(camera->pixelWidth()) : _screenSize.x) / 1125.0f;
    if (_screenWidthFactor <= 0) _screenWidthFactor = 1;
    SetVisibility(!alwaysHidden && !hideOnTouchEnded);
    if (!data) return;
    if (data->onTouchBegan) data->onTouchBegan->BindListener(TavikAction(this, &JoystickUI::OnTouchBegan));
    if (data->onTouchMoved) data->onTouchMoved->BindListener(TavikAction(this, &JoystickUI::OnTouchMoved));
    if (data->onTouchEnded) data->onTouchEnded->BindListener(TavikAction(this, &JoystickUI::OnTouchEnded));
    // The touch events come before the touch manager's joystick step of the same frame: the
    // stick would show the last frame's pull and never the one the finger stopped at.
    if (data->touchJoystickDirection)
        data->touchJoystickDirection->BindListener(TavikAction(this, &JoystickUI::OnJoystickStep));
}

// Skipped when no touch is down, so a direction change after the release does not undo the reset
// made by OnTouchEnded.
void JoystickUI::OnJoystickStep() {
    BaseGameData* data = gameData();
    if (data && TavikBool::ValueOf(data->touchDown) && !TouchStartedOnInterface()) Refresh();
}

void JoystickUI::OnFirstFrame() {
    engine::RectTransform* rect = _rectTransform.Get();
    engine::Canvas* master = TavikUtilities::GetMasterCanvas();
    auto* masterRect = master ? master->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !masterRect) return;
    const engine::Vector2 size = masterRect->rect().size();
    const engine::Vector2 authored = rect->anchoredPosition();
    // Scales the authored position from a 1125 by 2436 layout to the master canvas: x 562.5 on a
    // canvas 1000 wide becomes 500.
    _initialPosition = {authored.x / 1125.0f * size.x, authored.y / 2436.0f * size.y};
    if (resetOnTouchEnded) rect->set_anchoredPosition(_initialPosition);
}

// True only if the touch manager keeps interface touches from the game and this touch began on the
// interface. Without a manager it is false.
bool JoystickUI::TouchStartedOnInterface() const {
    BaseGameData* data = gameData();
    TouchManager* touch = data ? data->GetManager<TouchManager>() : nullptr;
    return touch && !touch->inputThroughUI && touch->isInitialTouchOverUI;
}

void JoystickUI::OnTouchBegan() {
    if (TouchStartedOnInterface()) {
        SetVisibility(false);
        return;
    }
    SetVisibility(!alwaysHidden);
    Refresh();
}

void JoystickUI::OnTouchMoved() {
    if (TouchStartedOnInterface()) {
        SetVisibility(false);
        return;
    }
    Refresh();
}

void JoystickUI::OnTouchEnded() {
    if (hideOnTouchEnded) SetVisibility(false);
    if (resetOnTouchEnded)
        if (engine::RectTransform* rect = _rectTransform.Get()) rect->set_anchoredPosition(_initialPosition);
    if (engine::RectTransform* knob = handle.Get()) knob->set_anchoredPosition({});
    if (engine::RectTransform* light = glow.Get()) light->transform()->set_localRotation(engine::Quaternion::identity());
}

void JoystickUI::Refresh() {
    BaseGameData* data = gameData();
    TouchManager* touch = data ? data->GetManager<TouchManager>() : nullptr;
    if (!touch) return;
    const float radius = touch->inputRadius;
    const engine::Vector2 p = TavikVector2::ValueOf(data->touchJoystickPosition);
    const engine::Vector2 d = TavikVector2::ValueOf(data->touchJoystickDirection);
    // The touch position is a fraction of the screen: (0.5, 0.25) on 1080 by 1920 puts the
    // joystick at (540, 480).
    transform()->set_position({p.x * _screenSize.x, p.y * _screenSize.y, 0});
    // Dividing y by the screen ratio gives both axes the same reach. On 1080 by 1920 with factor
    // 0.96 and radius 0.1, a full pull moves the knob 112.5 units either way.
    if (engine::RectTransform* knob = handle.Get())
        knob->transform()->set_localPosition({_screenSize.x * radius / _screenWidthFactor * d.x,
                                              _screenSize.y * radius / _screenWidthFactor * d.y / _screenRatio, 0});
    if (engine::RectTransform* light = glow.Get()) {
        if (d.x == 0 && d.y == 0) {
            light->transform()->set_localRotation(engine::Quaternion::identity());
        } else {
            // Signed angle from the screen's up axis to the direction, about the screen normal.
            const float degrees = std::atan2(-d.x, d.y) * 57.29578f;
            light->transform()->set_localRotation(engine::Quaternion::Euler(0, 0, degrees));
        }
    }
}

void JoystickUI::SetVisibility(bool shown) {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->set_alpha(shown ? 1.0f : 0.0f);
}

void RectTransformInfos::OnLateFrame() {
    position = transform()->position();
    // Without a RectTransform, anchoredPosition keeps its last value.
    if (auto* rect = GetComponent<engine::RectTransform>()) anchoredPosition = rect->anchoredPosition();
}

}  // namespace game

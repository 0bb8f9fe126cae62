/*
 * Moves, sizes and fades the overlay that frames a target. The static calls find the instance,
 * turn their target into a screen position and a size, and pass both to FocusPosition, which shows
 * the overlay first if needed. _focusEnabled holds the wanted state and changes before any tween
 * starts, so a late fade callback can tell whether it still applies.
 */
#include "characters/tutorial/TutorialFocus.h"

#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"

#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace game {

engine::Ref<TutorialFocus> TutorialFocus::_instance;

TutorialFocus* TutorialFocus::Instance() {
    // An instance already due for destruction is not reused, so a replacement can be found.
    if (TutorialFocus* cached = _instance.Get(); cached && !cached->IsDestroyRequested()) return cached;
    _instance = TavikUtilities::FindLoadedObjectOfType<TutorialFocus>(true);
    return _instance.Get();
}

void TutorialFocus::OnCreate() {
    engine::Image* image = focusCircle.Get();
    if (!image) return;
    // Remembered as the target for ShowFocus, because hiding fades the image's own alpha to 0.
    _focusAlpha = image->color().a;
    // Done directly because HideFocus returns early while _focusEnabled has its initial value of
    // false.
    image->set_enabled(false);
    HideFocus();
}

// Fades run on the image, size changes on the rect and moves or scaling on the transform, so each
// target is ended separately.
void TutorialFocus::CompleteTweens(bool includeImage) {
    engine::Image* image = focusCircle.Get();
    if (!image) return;
    if (includeImage) engine::Tweens::Kill(image, true);
    if (auto* rect = engine::RectTransform::Of(image->gameObject())) engine::Tweens::Kill(rect, true);
    engine::Tweens::Kill(image->transform(), true);
}

void TutorialFocus::ShowFocus() {
    engine::Image* image = focusCircle.Get();
    if (!image || _focusEnabled) return;
    // Set before the tweens are ended: if that runs the callback of a hide still in progress, it
    // sees true and leaves the image enabled.
    _focusEnabled = true;
    image->set_enabled(true);
    CompleteTweens(true);
    engine::TweenShortcuts::Scale(image->transform(), 1.0f, animationDuration);
    engine::TweenShortcuts::Fade(image, _focusAlpha, animationDuration);
}

void TutorialFocus::HideFocus() {
    engine::Image* image = focusCircle.Get();
    if (!image || !_focusEnabled) return;
    _focusEnabled = false;
    CompleteTweens(true);
    engine::Transform* t = image->transform();
    // Grows from the current scale, for example from 1 to 3; ShowFocus brings it back to 1.
    engine::TweenShortcuts::Scale(t, t->localScale() + engine::Vector3(2, 2, 2), animationDuration);
    engine::Ref<TutorialFocus> self(this);
    engine::Ref<engine::Image> held(image);
    engine::TweenShortcuts::Fade(image, 0.0f, animationDuration).OnComplete([self, held] {
        TutorialFocus* focus = self.Get();
        // The focus may have been shown again or destroyed during the fade.
        if (focus && !focus->_focusEnabled && held) held->set_enabled(false);
    });
}

void TutorialFocus::FocusPosition(engine::Vector2 screenPosition, float size, float duration) {
    engine::Image* image = focusCircle.Get();
    if (!image || !engine::Camera::main()) return;
    if (!_focusEnabled) {
        ShowFocus();
        // A hidden overlay should not slide in from its last place.
        duration = 0;
    }
    // Spares the image's fade, so a focus that was just shown still fades in.
    CompleteTweens(false);
    // Scales the whole picture so that its hole fits. With the default factor 1.1 and default size
    // 100, a size of 200 gives a side of 9011.2, and a hole 220 pixels across.
    const float side = 4096.0f * focusSizeFactor * size / focusDefaultSize;
    const engine::Vector2 s(side, side);
    const engine::Vector3 position(screenPosition.x, screenPosition.y, 0);
    engine::RectTransform* rect = engine::RectTransform::Of(image->gameObject());
    if (duration != 0) {
        engine::TweenShortcuts::Move(image->transform(), position, duration);
        if (rect) engine::TweenShortcuts::SizeDelta(rect, s, duration);
    } else {
        image->transform()->set_position(position);
        if (rect) rect->set_sizeDelta(s);
    }
}

void TutorialFocus::Focus(const engine::GameObject* object, float margin, float duration) {
    TutorialFocus* focus = Instance();
    engine::Camera* camera = engine::Camera::main();
    if (!focus || !object || !camera) return;
    const engine::Bounds b = TavikExtensions::GetBounds(object);
    const engine::Rect r = TavikExtensions::GetScreenRect(b);
    const engine::Vector3 c = camera->WorldToScreenPoint(b.center);
    // The diagonal of the screen rectangle is used, so the corners are covered too: 30 by 40 with
    // a margin of 10 gives 60.
    focus->FocusPosition({c.x, c.y}, r.size().magnitude() + margin, duration);
}

void TutorialFocus::Focus(const engine::RectTransform* rectTransform, float margin, float duration) {
    TutorialFocus* focus = Instance();
    if (!focus || !rectTransform) return;
    // The position is used as screen pixels without a camera projection, though FocusPosition
    // still needs a main camera.
    const engine::Vector3 p = rectTransform->transform()->position();
    focus->FocusPosition({p.x, p.y}, rectTransform->rect().size().magnitude() + margin, duration);
}

void TutorialFocus::Focus(const engine::Bounds& bounds, float margin, float duration) {
    TutorialFocus* focus = Instance();
    engine::Camera* camera = engine::Camera::main();
    if (!focus || !camera) return;
    const engine::Rect r = TavikExtensions::GetScreenRect(bounds);
    const engine::Vector3 c = camera->WorldToScreenPoint(bounds.center);
    focus->FocusPosition({c.x, c.y}, r.size().magnitude() + margin, duration);
}

void TutorialFocus::Focus(engine::Vector3 worldPosition, float size, float duration) {
    TutorialFocus* focus = Instance();
    engine::Camera* camera = engine::Camera::main();
    if (!focus || !camera) return;
    const engine::Vector3 c = camera->WorldToScreenPoint(worldPosition);
    // A point has no extent, so the size is passed as given, with no margin.
    focus->FocusPosition({c.x, c.y}, size, duration);
}

void TutorialFocus::SetFocusVisibility(bool visible) {
    TutorialFocus* focus = Instance();
    if (!focus) return;
    if (visible)
        focus->ShowFocus();
    else
        focus->HideFocus();
}

}  // namespace game

/*
 * Drives two screen-space icons. FinishLinePointer looks up the level's ending trigger when a
 * level starts, and then in every playing frame decides whether to show itself, clamps its
 * position to the screen and turns towards the trigger; its transform's scale, 0 or 1, is what
 * hides or shows it. CursorIcon trails the mouse in OnFrame, while the touch events bound in
 * OnFirstFrame change its size through ScaleTo.
 */
#include "ui/widgets/FinishLinePointer.h"

#include "characters/level/BaseEndingTrigger.h"
#include "core/GameData.h"
#include "util/extensions/BoundsExtensions.h"
#include "util/extensions/ScreenSpaceExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

#include <algorithm>

namespace game {

void FinishLinePointer::OnCreate() {
    _rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    if (BaseGameData* data = gameData()) {
        if (data->onLevelStart) data->onLevelStart->BindListener(TavikAction(this, &FinishLinePointer::OnLevelStart));
        if (data->onLevelEnd) data->onLevelEnd->BindListener(TavikAction(this, &FinishLinePointer::OnLevelEnd));
        if (data->onMainMenu) data->onMainMenu->BindListener(TavikAction(this, &FinishLinePointer::OnMainMenu));
    }
    transform()->set_localScale(engine::Vector3::zero());
}

void FinishLinePointer::OnLevelStart() {
    // With no trigger in the level the reference becomes null, and OnFrame then returns before it
    // moves or shows the pointer.
    auto triggers = engine::FindObjectsOfType<BaseEndingTrigger>(true);
    _endingTrigger = engine::Ref<BaseEndingTrigger>(triggers.empty() ? nullptr : triggers.front());
}

void FinishLinePointer::OnLevelEnd() {
    // A show or hide tween may still be running on this transform; it is ended first so that two
    // tweens never drive the scale together.
    engine::Tweens::Kill(transform(), true);
    engine::TweenShortcuts::Scale(transform(), 0.0f, tweenDuration);
}

void FinishLinePointer::OnMainMenu() { transform()->set_localScale(engine::Vector3::zero()); }

void FinishLinePointer::OnFrame() {
    BaseEndingTrigger* finish = _endingTrigger.Get();
    BaseGameData* data = gameData();
    engine::Camera* camera = data ? data->mainCamera.Get() : nullptr;
    engine::RectTransform* rect = _rectTransform.Get();
    // A null data also leaves camera null, so data->IsPlaying() is reached only with valid data.
    if (!finish || !camera || !rect || !data->IsPlaying()) return;

    const bool visible = TavikExtensions::IsVisible(finish->gameObject());
    const float wanted = visible && !alwaysShow ? 0.0f : 1.0f;
    // A running show or hide is never restarted: only a pointer resting at the other scale moves.
    const float scale = transform()->localScale().x;
    if (scale == 1.0f - wanted && !engine::Tweens::IsTweening(transform()))
        engine::TweenShortcuts::Scale(transform(), wanted, tweenDuration);

    // The finish can lie far outside the view; clamping the viewport point to 0..1 brings it to
    // the nearest edge coordinates before it is turned into pixels.
    engine::Vector3 viewport = camera->WorldToViewportPoint(finish->transform()->position());
    viewport.x = std::clamp(viewport.x, 0.0f, 1.0f);
    viewport.y = std::clamp(viewport.y, 0.0f, 1.0f);
    engine::Vector3 screen = camera->ViewportToScreenPoint(viewport);
    const engine::Vector2 size = rect->rect().size();
    const float width = static_cast<float>(camera->pixelWidth());
    const float height = static_cast<float>(camera->pixelHeight());
    const float halfW = margin + size.x / 2;
    const float halfH = margin + size.y / 2;
    // Keeps the whole icon plus its margin on screen: with width 1080, margin 40 and an icon 100
    // wide, halfW is 90 and x stays within 90..990. On a screen narrower than twice halfW the two
    // bounds change places, and std::clamp needs the lower one first, hence the min and max.
    screen.x = std::clamp(screen.x, std::min(halfW, width - halfW), std::max(halfW, width - halfW));
    screen.y = std::clamp(screen.y, std::min(halfH, height - halfH), std::max(halfH, height - halfH));
    transform()->set_position({screen.x, screen.y, 0});
    TavikExtensions::PointAt(rect, finish->transform()->position(), 0.3f);
}

// ------------------------------------------------------------------------ CursorIcon

void CursorIcon::OnCreate() {
    if (engine::Image* image = GetComponentInChildren<engine::Image>()) {
        engine::TweenShortcuts::Fade(image, 1.0f, 0.25f);
    }
}

void CursorIcon::ScaleTo(float scale) {
    engine::Tweens::Kill(transform(), true);
    engine::TweenShortcuts::Scale(transform(), scale, animationDuration);
}

void CursorIcon::OnFirstFrame() {
    BaseGameData* data = gameData();
    if (!data) return;
    if (data->onTouchBegan)
        data->onTouchBegan->BindListener(TavikAction(this, [this] { ScaleTo(touchDownScale); }));
    if (data->onTouchEnded) data->onTouchEnded->BindListener(TavikAction(this, [this] { ScaleTo(1); }));
}

void CursorIcon::OnFrame() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector3 position = transform()->position();
    // Covers a share of the remaining distance, so the icon slows as it nears the mouse: at speed
    // 5 a 0.02 s frame moves it by a tenth. The cap at 1 stops a long frame from overshooting.
    const float t = std::clamp(engine::Time::deltaTime() * speed, 0.0f, 1.0f);
    transform()->set_position(position + (engine::Vector3(mouse.x, mouse.y, position.z) - position) * t);
}

}  // namespace game

#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class BaseEndingTrigger;

// Points at a runner level's finish from the screen edge while it is out of sight (or always),
// hidden in the menu and shrinking away at the level's end.
class FinishLinePointer : public TavikBehavior {
public:
    FinishLinePointer() = default;
    FinishLinePointer(const FinishLinePointer& other)
        : TavikBehavior(other), alwaysShow(other.alwaysShow), margin(other.margin), tweenDuration(other.tweenDuration) {}

    bool alwaysShow = false;
    float margin = 0;
    float tweenDuration = 0.3f;

    void OnLevelStart();
    void OnLevelEnd();
    void OnMainMenu();

    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Ref<BaseEndingTrigger> _endingTrigger;
    engine::Ref<engine::RectTransform> _rectTransform;
};

// A finger cursor that follows the mouse and shrinks while touching (for screen recordings).
class CursorIcon : public TavikBehavior {
public:
    float speed = 5;
    float animationDuration = 0.5f;
    float touchDownScale = 0.7f;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ScaleTo(float scale);
};

}  // namespace game

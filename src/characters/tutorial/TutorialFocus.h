#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// The full-screen overlay image with a circular hole that frames a tutorial target. Hidden at
// creation, shown by the first framing; the statics do nothing without an instance.
class TutorialFocus : public TavikBehavior {
public:
    TutorialFocus() = default;
    TutorialFocus(const TutorialFocus& other) = default;
    ~TutorialFocus() override = default;

    // Its picture's circle is focusDefaultSize pixels across at a picture size of 4096 x 4096.
    engine::Ref<engine::Image> focusCircle;
    float animationDuration = 0.5f;
    float focusDefaultSize = 100;
    float focusSizeFactor = 1.1f;

    void OnCreate() override;
    virtual void ShowFocus();
    virtual void HideFocus();
    // Snaps into place (duration 0) when the focus was hidden.
    void FocusPosition(engine::Vector2 screenPosition, float size, float duration);

    // The cached focus, else the first among the loaded scenes (inactive ones included).
    static TutorialFocus* Instance();
    static void Focus(const engine::GameObject* object, float margin, float duration);
    static void Focus(const engine::RectTransform* rectTransform, float margin, float duration);
    static void Focus(const engine::Bounds& bounds, float margin, float duration);
    static void Focus(engine::Vector3 worldPosition, float size, float duration);
    static void SetFocusVisibility(bool visible);

    bool focusEnabled() const { return _focusEnabled; }
    float focusAlpha() const { return _focusAlpha; }

    static void ResetForTests() { _instance.Reset(); }

protected:
    static engine::Ref<TutorialFocus> _instance;

    bool _focusEnabled = false;
    float _focusAlpha = 0;

private:
    void CompleteTweens(bool includeImage);
};

}  // namespace game

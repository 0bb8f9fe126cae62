#pragma once

#include "core/TavikBehavior.h"
#include "util/events/PersistentEvent.h"

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/MouseHandler.h"

#include <string>

namespace game {

class TavikSceneObject;

// A world object or user-interface element that belongs to a tutorial step: switched on (and
// optionally framed by the focus circle) when its step starts, validating it when touched.
class TutorialTarget : public TavikBehavior,
                       public engine::IMouseHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerClickHandler {
public:
    enum class ValidationType : int { Manual = 0, Touch = 1 };
    enum class TouchType : int { Down = 0, Click = 1 };
    enum class ValidateAction : int { None = 0, Disable = 1, Destroy = 2, Custom = 3 };
    enum class FocusTargetType : int { Self = 0, Custom = 1, TavikVar = 2 };

    TutorialTarget() = default;
    TutorialTarget(const TutorialTarget& other) = default;
    ~TutorialTarget() override = default;

    std::string stepName;
    ValidationType validation = ValidationType::Touch;
    TouchType touchType = TouchType::Down;
    ValidateAction validateAction = ValidateAction::None;
    PersistentEvent<> validateEvent;
    bool focus = false;
    // Re-frame after every frame's updates, without animation.
    bool keepFocused = false;
    float focusDuration = 0.5f;
    // Screen pixels added to the framed size.
    float focusMargin = 0;
    FocusTargetType focusTargetType = FocusTargetType::Self;
    engine::Ref<engine::GameObject> customTarget;
    engine::Ref<TavikSceneObject> tavikSceneObject;
    // Set at creation: the object carries a rectangle transform.
    bool isUI = false;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    // Called when its step starts.
    virtual void Enable();
    virtual void Focus();
    // World targets: pressed on its collider, released over the collider it was pressed on.
    void OnMouseDown() override;
    void OnMouseUpAsButton() override;
    // User-interface targets.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    virtual void Down();
    virtual void Click();
    virtual void Validate();
    // A manager exists and this target's step is the current one.
    virtual bool IsValid();
};

}  // namespace game

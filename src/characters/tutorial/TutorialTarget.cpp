/*
 * Ties a touchable object to the tutorial step that shares its name, framing it when the step
 * starts and validating the step when it is pressed or clicked. Input arrives through both mouse
 * and pointer callbacks, and isUI, set at creation, decides which pair is heeded. Down and Click
 * check the touch settings and the current step before Validate advances the manager and applies
 * the target's own follow-up action.
 */
#include "characters/tutorial/TutorialTarget.h"

#include "characters/tutorial/TutorialFocus.h"
#include "characters/tutorial/TutorialManager.h"
#include "core/TavikSceneObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void TutorialTarget::OnCreate() {
    isUI = GetComponent<engine::RectTransform>() != nullptr;
}

void TutorialTarget::OnFirstFrame() {
    // Lets a target created after the manager's GetTargets pass still reach its step.
    TutorialManager::NewTarget(this);
}

void TutorialTarget::OnLateFrame() {
    if (focus && keepFocused && IsValid()) Focus();
}

void TutorialTarget::Enable() {
    if (gameObject()) gameObject()->SetActive(true);
    // The object is activated in any case; only the framing depends on its step being current.
    if (IsValid()) Focus();
}

void TutorialTarget::Focus() {
    if (!focus) return;
    const float duration = keepFocused ? 0.0f : focusDuration;
    engine::GameObject* framed = nullptr;
    switch (focusTargetType) {
        case FocusTargetType::TavikVar: {
            TavikSceneObject* variable = tavikSceneObject.Get();
            framed = variable ? variable->value().Get() : nullptr;
            break;
        }
        case FocusTargetType::Custom:
            framed = customTarget.Get();
            break;
        case FocusTargetType::Self:
            if (isUI) {
                TutorialFocus::Focus(GetComponent<engine::RectTransform>(), focusMargin, duration);
                return;
            }
            framed = gameObject();
            break;
    }
    // An unset custom target or variable leaves the present framing untouched.
    if (!framed) return;
    TutorialFocus::Focus(framed, focusMargin, duration);
}

void TutorialTarget::OnMouseDown() {
    if (!isUI) Down();
}

void TutorialTarget::OnMouseUpAsButton() {
    if (!isUI) Click();
}

void TutorialTarget::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (isUI) Down();
}

void TutorialTarget::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (isUI) Click();
}

void TutorialTarget::Down() {
    if (validation == ValidationType::Touch && touchType == TouchType::Down && IsValid()) Validate();
}

void TutorialTarget::Click() {
    if (validation == ValidationType::Touch && touchType == TouchType::Click && IsValid()) Validate();
}

void TutorialTarget::Validate() {
    // Must be read before ValidateStep moves the index: at index 0 this gives entry 1, afterwards
    // it would give entry 2.
    TutorialManager::StepPtr next = TutorialManager::GetNextStep();
    TutorialTarget* nextTarget = next ? next->target.Get() : nullptr;
    // The circle stays up, and moves on, only from one focused target to the next.
    if (!(focus && nextTarget && nextTarget->focus)) TutorialFocus::SetFocusVisibility(false);
    // ValidateStep runs step listeners, which may destroy this target, so the Ref is tested before
    // any member is used again.
    engine::Ref<TutorialTarget> self(this);
    TutorialManager::ValidateStep(stepName);
    if (!self) return;
    // Runs after ValidateStep has returned, so the following step may already have started and
    // enabled its own target.
    switch (validateAction) {
        case ValidateAction::Disable:
            if (gameObject()) gameObject()->SetActive(false);
            break;
        case ValidateAction::Destroy:
            Destroy(gameObject());
            break;
        case ValidateAction::Custom:
            validateEvent.Invoke();
            break;
        case ValidateAction::None:
            break;
    }
}

bool TutorialTarget::IsValid() {
    // The current step is static and can outlast its manager, so the step alone does not prove
    // that a tutorial is running.
    if (!TutorialManager::Instance()) return false;
    TutorialManager::StepPtr current = TutorialManager::GetCurrentStep();
    return current && current->name == stepName;
}

}  // namespace game

/*
 * Reacts to the tutorial manager's step start and stop events, either by switching its own object
 * on or off or by invoking its own events. Init subscribes, OnFirstFrame catches up with the step
 * already running, and OnDestroyed unsubscribes. The handlers ignore the step they are passed and
 * compare stepName with the manager's CurrentStep.
 */
#include "characters/tutorial/TutorialListener.h"

#include "engine/core/GameObject.h"

namespace game {

// _init and the tokens are not copied, as those subscriptions belong to the other object.
TutorialListener::TutorialListener(const TutorialListener& other)
    : TavikBehavior(other),
      listenerType(other.listenerType),
      stepName(other.stepName),
      onStepStart(other.onStepStart),
      onStepStop(other.onStepStop),
      eventType(other.eventType),
      stepEvent(other.stepEvent),
      reverseBool(other.reverseBool),
      boolEvent(other.boolEvent) {}

void TutorialListener::OnCreate() {
    Init();
}

void TutorialListener::Init() {
    // Prevents a second subscription when Init is called more than once.
    if (_init) return;
    _init = true;
    _startToken = TutorialManager::OnTutorialStep().Subscribe(
        this, [this](TutorialManager::StepPtr step) { OnTutorialStep(std::move(step)); });
    _stopToken = TutorialManager::OnTutorialStepStop().Subscribe(
        this, [this](TutorialManager::StepPtr step) { OnTutorialStepStop(std::move(step)); });
}

void TutorialListener::OnDestroyed() {
    if (!_init) return;
    TutorialManager::OnTutorialStep().Unsubscribe(_startToken);
    TutorialManager::OnTutorialStepStop().Unsubscribe(_stopToken);
}

void TutorialListener::OnFirstFrame() {
    // Covers a step that started before this listener subscribed.
    OnTutorialStep(TutorialManager::CurrentStep);
    // Outside its own step the object takes the opposite state: one enabled by its step starts
    // disabled.
    if (listenerType == ListenerType::State && onStepStart != StateAction::None && !IsOwnStepCurrent())
        Apply(onStepStart == StateAction::Enable ? StateAction::Disable : StateAction::Enable);
}

bool TutorialListener::IsOwnStepCurrent() const {
    const TutorialManager::StepPtr& current = TutorialManager::CurrentStep;
    return current && current->name == stepName;
}

void TutorialListener::Apply(StateAction action) {
    if (action == StateAction::None || !gameObject()) return;
    gameObject()->SetActive(action == StateAction::Enable);
}

void TutorialListener::OnTutorialStep(TutorialManager::StepPtr /*step*/) {
    if (IsDestroyRequested()) return;
    if (listenerType == ListenerType::Event) {
        // Fires whatever the step's name, and also for the first-frame call when no step is
        // running.
        if (eventType == EventType::All) {
            Invoke();
            return;
        }
        if (eventType == EventType::Stop) return;
    }
    if (!IsOwnStepCurrent()) return;
    Invoke();
    if (listenerType == ListenerType::State) Apply(onStepStart);
}

void TutorialListener::OnTutorialStepStop(TutorialManager::StepPtr /*step*/) {
    if (IsDestroyRequested()) return;
    // Of the event listeners, only those of type Stop react here; All covers starts alone.
    if (listenerType == ListenerType::Event && eventType != EventType::Stop) return;
    // Matches only if CurrentStep still holds the ending step when the stop event is raised.
    if (!IsOwnStepCurrent()) return;
    Invoke();
    if (listenerType == ListenerType::State) Apply(onStepStop);
}

void TutorialListener::Invoke() {
    if (listenerType != ListenerType::Event) return;
    stepEvent.Invoke();
    // The value depends on reverseBool alone, so starts and stops send the same one.
    boolEvent.Invoke(!reverseBool);
}

}  // namespace game

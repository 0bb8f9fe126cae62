#pragma once

#include "characters/tutorial/TutorialManager.h"
#include "core/TavikBehavior.h"
#include "util/events/ArgumentEvents.h"
#include "util/events/PersistentEvent.h"

#include "engine/core/Event.h"

#include <string>

namespace game {

// Switches its own object, or raises designer-wired events, when a named tutorial step starts
// or stops. Both handlers test the static current step rather than the step passed in.
class TutorialListener : public TavikBehavior {
public:
    enum class ListenerType : int { State = 0, Event = 1 };
    enum class StateAction : int { Enable = 0, Disable = 1, None = 2 };
    enum class EventType : int { Start = 0, Stop = 1, All = 2 };

    TutorialListener() = default;
    // The copy subscribes itself.
    TutorialListener(const TutorialListener& other);
    ~TutorialListener() override = default;

    ListenerType listenerType = ListenerType::State;
    std::string stepName;
    StateAction onStepStart = StateAction::Enable;
    StateAction onStepStop = StateAction::Disable;
    EventType eventType = EventType::Start;
    PersistentEvent<> stepEvent;
    bool reverseBool = false;
    BoolEvent boolEvent;

    void OnCreate() override;
    void OnFirstFrame() override;
    // Once: subscribes to the manager's static step notices (also for listeners on inactive objects).
    virtual void Init();
    void OnDestroyed() override;
    virtual void OnTutorialStep(TutorialManager::StepPtr step);
    virtual void OnTutorialStepStop(TutorialManager::StepPtr step);
    virtual void Invoke();

protected:
    bool _init = false;

private:
    bool IsOwnStepCurrent() const;
    void Apply(StateAction action);

    engine::Event<TutorialManager::StepPtr>::Token _startToken = 0;
    engine::Event<TutorialManager::StepPtr>::Token _stopToken = 0;
};

}  // namespace game

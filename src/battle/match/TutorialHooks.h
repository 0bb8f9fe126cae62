#pragma once

#include "characters/BaseAbility.h"
#include "core/TavikBehavior.h"

namespace game {

// Under a captain state: raises the stop-to-shoot hint for the player's captain while an enemy
// or neutral tower it could shoot is near and it has not yet shot often enough to have learnt.
class TutorialAbility : public BaseAbility {
public:
    TutorialAbility() = default;
    TutorialAbility(const TutorialAbility& other) = default;

    void OnPhysicsStep() override;
    void OnStateExit() override;
};

// The tutorial level's opening shot: "Foreshadowing Cam" at once, then a blend to the follow
// camera after `delay` real seconds.
class TutorialCamera : public TavikBehavior {
public:
    TutorialCamera() = default;
    TutorialCamera(const TutorialCamera& other) = default;

    float delay = 3;

    void OnFirstFrame() override;

private:
    static engine::Routine Shot(engine::Ref<TutorialCamera> self);
};

// Wins the tutorial level; bound by the level (a designer or animation event).
class WinTutorial : public TavikBehavior {
public:
    WinTutorial() = default;
    WinTutorial(const WinTutorial& other) = default;

    void Win();
};

// Kept for the tutorial scenes; it does nothing.
class TutoManager : public TavikBehavior {
public:
    TutoManager() = default;
    TutoManager(const TutoManager& other) = default;
};

}  // namespace game

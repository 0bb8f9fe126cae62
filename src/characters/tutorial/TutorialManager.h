#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Canvas;
}

namespace game {

class TutorialTarget;

// Runs a scene's scripted tutorial: an ordered list of named steps, announced through two static
// notices and the game data's tutorial variables. Notices are raised inside Next, so a listener
// that validates a step from a notice re-enters it.
class TutorialManager : public TavikBehavior {
public:
    // How a step ends: by a call naming it, after a fixed time, or by touching its target.
    enum class ValidationType : int { Manual = 0, Duration = 1, Target = 2 };

    // One step of the tutorial.
    class TutorialStep {
    public:
        std::string name;
        ValidationType validation = ValidationType::Target;
        // Seconds of game time before a Duration step ends.
        float duration = 0;
        // Filled at run time from the targets found by name.
        engine::Ref<TutorialTarget> target;
    };
    using StepPtr = std::shared_ptr<TutorialStep>;

    TutorialManager() = default;
    TutorialManager(const TutorialManager& other) = default;
    ~TutorialManager() override = default;

    // Raised when a step starts and when it ends; they outlive the manager.
    static engine::Event<StepPtr>& OnTutorialStep();
    static engine::Event<StepPtr>& OnTutorialStepStop();
    // The running step; none between and after the steps.
    static StepPtr CurrentStep;

    // An empty entry stops the sequence where it stands.
    std::vector<StepPtr> tutorial;

    void OnCreate() override;
    void OnDestroyed() override;
    virtual void GetTargets();
    virtual void InitListeners();
    void OnFirstFrame() override;
    // Runs the steps again from the first.
    virtual void Restart();
    virtual void Next();

    // The cached manager, else the first among the loaded scenes (inactive ones included).
    static TutorialManager* Instance();
    static std::optional<std::vector<std::string>> StepsNames();
    // Ends the current step when its name is `name`.
    static void ValidateStep(const std::string& name);
    static StepPtr GetCurrentStep();
    static StepPtr GetNextStep();
    // Whether the player may act on `object` now.
    static bool IsValidTarget(const engine::GameObject* object);
    static void NewTarget(TutorialTarget* target);

    // Clears the statics (tests).
    static void ResetForTests();

    int tutorialIndex() const { return _tutorialIndex; }
    const std::map<std::string, engine::Ref<TutorialTarget>>& tutorialTargets() const { return _tutorialTargets; }

protected:
    static engine::Ref<TutorialManager> _instance;

    engine::Ref<engine::Canvas> _canvas;
    int _tutorialIndex = 0;
    std::map<std::string, engine::Ref<TutorialTarget>> _tutorialTargets;

private:
    // Bumped by every Next: a duration timer of an earlier step finds it changed and does nothing.
    uint64_t _stepSerial = 0;
};

}  // namespace game

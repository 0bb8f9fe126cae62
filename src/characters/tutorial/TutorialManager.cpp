/*
 * Steps through an ordered list of tutorial entries and publishes each change through static
 * events, game data variables and the step's target. Creation links targets to steps by name and
 * then initialises the listeners, so both are in place when the first frame starts the sequence.
 * Advancing goes through Next, whether it comes from Restart, a name check in ValidateStep or an
 * elapsed timer. The current step is static, while the index, the list and the serial belong to
 * the manager instance.
 */
#include "characters/tutorial/TutorialManager.h"

#include "characters/tutorial/TutorialListener.h"
#include "characters/tutorial/TutorialTarget.h"
#include "core/GameData.h"
#include "core/TavikBool.h"
#include "core/TavikString.h"
#include "util/TavikUtilities.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace game {

TutorialManager::StepPtr TutorialManager::CurrentStep;
engine::Ref<TutorialManager> TutorialManager::_instance;

namespace {

void SetPlaying(game::GameData* data, bool playing) {
    if (data && data->isTutorialPlaying) data->isTutorialPlaying->set_value(playing);
}

}  // namespace

engine::Event<TutorialManager::StepPtr>& TutorialManager::OnTutorialStep() {
    // Built on the first call, so a subscriber that runs during static initialisation still finds
    // a constructed event.
    static engine::Event<StepPtr> event;
    return event;
}

engine::Event<TutorialManager::StepPtr>& TutorialManager::OnTutorialStepStop() {
    static engine::Event<StepPtr> event;
    return event;
}

void TutorialManager::ResetForTests() {
    CurrentStep.reset();
    _instance.Reset();
    OnTutorialStep().Clear();
    OnTutorialStepStop().Clear();
}

void TutorialManager::OnCreate() {
    _canvas = GetComponentInChildren<engine::Canvas>(true);
    GetTargets();
    InitListeners();
}

void TutorialManager::GetTargets() {
    _tutorialTargets.clear();
    for (TutorialTarget* target : TavikUtilities::FindLoadedObjectsOfType<TutorialTarget>(true)) {
        // The first target found for a name wins here. A later duplicate is skipped, but its own
        // NewTarget call can still take over the step's link.
        if (_tutorialTargets.contains(target->stepName)) continue;
        _tutorialTargets[target->stepName] = target;
        for (const StepPtr& step : tutorial)
            if (step && step->name == target->stepName) step->target = target;
    }
}

void TutorialManager::InitListeners() {
    for (TutorialListener* listener : TavikUtilities::FindLoadedObjectsOfType<TutorialListener>(true)) listener->Init();
}

void TutorialManager::OnFirstFrame() {
    Restart();
}

void TutorialManager::Restart() {
    if (tutorial.empty()) return;
    // Next increments before it reads, so -1 selects entry 0.
    _tutorialIndex = -1;
    Next();
}

void TutorialManager::Next() {
    // Listeners may call Next from inside a notice, so each call remembers its own number. If call
    // 5 raises a notice and a listener's validation runs call 6, call 5 then finds 6 and returns
    // without touching the newer step.
    const uint64_t serial = ++_stepSerial;
    SetPlaying(gameData(), true);
    // The index moves before the stop notice: going from entry 0 to 1, a stop listener still sees
    // entry 0 as CurrentStep, while GetNextStep already returns entry 2.
    _tutorialIndex += 1;
    if (StepPtr ending = CurrentStep) OnTutorialStepStop().Invoke(ending);
    // A stop listener may have moved the sequence on already.
    if (serial != _stepSerial) return;
    CurrentStep.reset();
    // With three entries, index 3 ends the tutorial: no step is current and the playing flag is
    // lowered.
    if (_tutorialIndex < 0 || _tutorialIndex >= static_cast<int>(tutorial.size())) {
        SetPlaying(gameData(), false);
        return;
    }
    StepPtr step = tutorial[static_cast<size_t>(_tutorialIndex)];
    CurrentStep = step;
    // The playing flag stays true on an empty entry, and ValidateStep cannot leave it because no
    // step is current; it takes Next or Restart.
    if (!step) return;
    OnTutorialStep().Invoke(step);
    if (serial != _stepSerial) return;
    if (auto* data = gameData(); data && data->onTutorialStep) data->onTutorialStep->set_value(step->name);
    if (TutorialTarget* target = step->target.Get()) target->Enable();
    // Covers both the variable change and Enable: if either led to another Next, a timer started
    // here would belong to a finished step.
    if (serial != _stepSerial) return;
    if (step->validation == ValidationType::Duration) {
        engine::Ref<TutorialManager> self(this);
        WaitDelay(step->duration, [self, serial] {
            TutorialManager* manager = self.Get();
            // A step validated early has moved the serial on: its timer must not end the next step.
            if (manager && manager->_stepSerial == serial) manager->Next();
        });
    }
}

void TutorialManager::OnDestroyed() {
    if (auto* data = gameData(); data && data->onTutorialStep) data->onTutorialStep->set_value(std::string());
}

TutorialManager* TutorialManager::Instance() {
    // A manager marked for destruction can still resolve through the Ref, so it is rejected
    // explicitly and the search runs again.
    if (TutorialManager* cached = _instance.Get(); cached && !cached->IsDestroyRequested()) return cached;
    _instance = TavikUtilities::FindLoadedObjectOfType<TutorialManager>(true);
    return _instance.Get();
}

std::optional<std::vector<std::string>> TutorialManager::StepsNames() {
    TutorialManager* manager = Instance();
    if (!manager) return std::nullopt;
    std::vector<std::string> names;
    // Empty entries give an empty name, which keeps positions equal to the indices in tutorial. No
    // manager gives nullopt, not an empty list.
    for (const StepPtr& step : manager->tutorial) names.push_back(step ? step->name : std::string());
    return names;
}

void TutorialManager::ValidateStep(const std::string& name) {
    TutorialManager* manager = Instance();
    // Comparing names makes a late or repeated validation of a finished step do nothing.
    if (!manager || !CurrentStep || CurrentStep->name != name) return;
    manager->Next();
}

TutorialManager::StepPtr TutorialManager::GetCurrentStep() {
    return CurrentStep;
}

TutorialManager::StepPtr TutorialManager::GetNextStep() {
    TutorialManager* manager = Instance();
    if (!manager) return nullptr;
    const int next = manager->_tutorialIndex + 1;
    if (next < 0 || next >= static_cast<int>(manager->tutorial.size())) return nullptr;
    return manager->tutorial[static_cast<size_t>(next)];
}

// Restricts the player only while the tutorial is playing and the current step is of the Target
// kind; otherwise every object is allowed, even null.
bool TutorialManager::IsValidTarget(const engine::GameObject* object) {
    game::GameData* data = game::GameData::Instance();
    if (!data || !data->isTutorialPlaying || !data->isTutorialPlaying->value()) return true;
    if (!Instance()) return true;
    if (!CurrentStep || CurrentStep->validation != ValidationType::Target) return true;
    TutorialTarget* found = object ? object->GetComponentInChildren<TutorialTarget>(true) : nullptr;
    // The null test keeps a step without a linked target from accepting an object that has no
    // TutorialTarget.
    return found && found == CurrentStep->target.Get();
}

void TutorialManager::NewTarget(TutorialTarget* target) {
    TutorialManager* manager = Instance();
    if (!manager || !target) return;
    // Replaces the link on the first step of that name only, whereas GetTargets links every step
    // sharing it. The _tutorialTargets map is left as it was.
    for (const StepPtr& step : manager->tutorial) {
        if (step && step->name == target->stepName) {
            step->target = target;
            return;
        }
    }
}

}  // namespace game

/*
 * Drives the tutorial from outside and checks how a list of steps is played, validated and shown.
 * TutorialWorld resets the static tutorial state, creates the variables and keeps a journal of
 * notices; its Manager method sets up a list of steps, and the first one begins on the next frame.
 * Steps then end through ValidateStep, a timer or a press on a target, while listeners and the
 * focus circle react to the change. Targets, listeners and the focus are created before the
 * manager.
 */
#include "CharacterTestWorld.h"

#include "characters/tutorial/TutorialFocus.h"
#include "characters/tutorial/TutorialListener.h"
#include "characters/tutorial/TutorialManager.h"
#include "characters/tutorial/TutorialTarget.h"
#include "core/TavikString.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using chartest::CharacterWorld;
using game::TutorialManager;
using Validation = TutorialManager::ValidationType;

namespace {

// Leaves the target unset; it is filled in later by matching step names.
TutorialManager::StepPtr Step(const std::string& name, Validation validation, float duration = 0) {
    auto step = std::make_shared<TutorialManager::TutorialStep>();
    step->name = name;
    step->validation = validation;
    step->duration = duration;
    return step;
}

// The tutorial variables, a journal of the step notices and of isTutorialPlaying writes.
class TutorialWorld : public CharacterWorld {
public:
    // The manager and the focus keep static state that could carry over from the previous test, so
    // both are reset before anything is bound.
    TutorialWorld() {
        TutorialManager::ResetForTests();
        game::TutorialFocus::ResetForTests();
        gameData->isTutorialPlaying = engine::AssetRegistry::Create<game::TavikBool>("isTutorialPlaying");
        gameData->onTutorialStep = engine::AssetRegistry::Create<game::TavikString>("onTutorialStep");
        // This listener and the two below capture this, so none of them may be called once the
        // world is destroyed.
        gameData->isTutorialPlaying->BindListener(game::TavikCallback<const bool&>::Static(
            [this](const bool& v) { journal.push_back(v ? "playing" : "over"); }));
        TutorialManager::OnTutorialStep().Subscribe(
            [this](TutorialManager::StepPtr s) { journal.push_back("start " + s->name); });
        TutorialManager::OnTutorialStepStop().Subscribe(
            [this](TutorialManager::StepPtr s) { journal.push_back("stop " + s->name); });
    }
    ~TutorialWorld() {
        TutorialManager::ResetForTests();
        game::TutorialFocus::ResetForTests();
    }

    // The object stays off while the component is added and the steps are assigned, so that the
    // manager finds its list in place when it is switched on.
    TutorialManager* Manager(std::vector<TutorialManager::StepPtr> steps) {
        auto* object = engine::GameObject::Create("Tutorial");
        object->SetActive(false);
        auto* manager = object->AddComponent<TutorialManager>();
        manager->tutorial = std::move(steps);
        object->SetActive(true);
        return manager;
    }

    static std::string Current() {
        auto step = TutorialManager::GetCurrentStep();
        return step ? step->name : "none";
    }

    std::vector<std::string> TakeJournal() {
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }

    std::vector<std::string> journal;
};

// isTutorialPlaying is written again at each change of step, even when it is already true, so
// "playing" leads all three journals. Finishing "Move" gives "playing", "stop Move", "start
// Shoot"; finishing the last step ends with "over" instead of a start.
TEST(TutorialTest, ManualStepsAdvanceOnlyByTheirOwnName) {
    TutorialWorld world;
    world.Manager({Step("Move", Validation::Manual), Step("Shoot", Validation::Manual)});
    world.engine.StepFrame();
    EXPECT_EQ(world.TakeJournal(), (std::vector<std::string>{"playing", "start Move"}));
    EXPECT_EQ(world.gameData->onTutorialStep->value(), "Move");
    TutorialManager::ValidateStep("Shoot");
    EXPECT_EQ(TutorialWorld::Current(), "Move");
    EXPECT_TRUE(world.TakeJournal().empty());
    EXPECT_EQ(TutorialManager::GetNextStep()->name, "Shoot");
    TutorialManager::ValidateStep("Move");
    EXPECT_EQ(world.TakeJournal(), (std::vector<std::string>{"playing", "stop Move", "start Shoot"}));
    TutorialManager::ValidateStep("Shoot");
    EXPECT_EQ(world.TakeJournal(), (std::vector<std::string>{"playing", "stop Shoot", "over"}));
    EXPECT_EQ(TutorialWorld::Current(), "none");
    EXPECT_EQ(TutorialManager::GetNextStep(), nullptr);
}

// Without steps isTutorialPlaying is not written at all, so neither "playing" nor "over" appears.
TEST(TutorialTest, EmptyStepListDoesNothing) {
    TutorialWorld world;
    world.Manager({});
    world.engine.StepFrames(2);
    EXPECT_TRUE(world.TakeJournal().empty());
    EXPECT_EQ(TutorialWorld::Current(), "none");
}

TEST(TutorialTest, DurationStepEndsByItself) {
    TutorialWorld world;
    world.Manager({Step("Wait", Validation::Duration, 0.5f), Step("Next", Validation::Manual)});
    world.engine.StepFrame();
    world.engine.StepSeconds(0.4f);
    EXPECT_EQ(TutorialWorld::Current(), "Wait");
    world.engine.StepSeconds(0.2f);
    EXPECT_EQ(TutorialWorld::Current(), "Next");
}

TEST(TutorialTest, DurationStepValidatedEarlyDoesNotEndTheNextStep) {
    TutorialWorld world;
    world.Manager(
        {Step("Wait", Validation::Duration, 2), Step("Read", Validation::Manual), Step("Last", Validation::Manual)});
    world.engine.StepFrame();
    world.engine.StepSeconds(1);
    TutorialManager::ValidateStep("Wait");
    EXPECT_EQ(TutorialWorld::Current(), "Read");
    // 1 + 1.5 = 2.5 seconds in total, past the 2 seconds of "Wait". If its timer were still
    // running, it would have ended "Read" and moved on to "Last".
    world.engine.StepSeconds(1.5f);
    EXPECT_EQ(TutorialWorld::Current(), "Read") << "the first step's timer is cancelled";
    world.TakeJournal();
    // A restart drops a pending timer as well.
    auto* manager = TutorialManager::Instance();
    // The second Restart begins "Wait" afresh with a new 1 second timer, which ends within the 1.2
    // seconds and leads to "Read". If the timer from the first Restart fired as well, it would end
    // "Read" too, the last step here, and Current would give "none".
    manager->tutorial = {Step("Wait", Validation::Duration, 1), Step("Read", Validation::Manual)};
    manager->Restart();
    TutorialManager::ValidateStep("Wait");
    manager->Restart();
    world.engine.StepSeconds(1.2f);
    EXPECT_EQ(TutorialWorld::Current(), "Read") << "only the latest timer ends its step";
}

engine::GameObject* WorldTarget(
    const std::string& name, const std::string& step,
    game::TutorialTarget::ValidateAction action = game::TutorialTarget::ValidateAction::None) {
    auto* object = engine::GameObject::Create(name);
    object->AddComponent<engine::BoxCollider>();
    auto* target = object->AddComponent<game::TutorialTarget>();
    target->stepName = step;
    target->validateAction = action;
    return object;
}

TEST(TutorialTest, TargetStepsAreValidatedByTouchingTheirTarget) {
    TutorialWorld world;
    auto* button = WorldTarget("Button", "Press", game::TutorialTarget::ValidateAction::Disable);
    // Off before the manager exists, so the pairing has to find targets on inactive objects too.
    button->SetActive(false);  // switched on when its step starts
    auto* other = WorldTarget("Other", "Later");
    auto* stranger = engine::GameObject::Create("Stranger");
    // With no tutorial there is nothing to restrict, so even an object without a TutorialTarget
    // passes. During the target step below the same object is rejected.
    EXPECT_TRUE(TutorialManager::IsValidTarget(stranger)) << "no tutorial running";
    world.Manager({Step("Press", Validation::Target), Step("Later", Validation::Target)});
    world.engine.StepFrame();
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(TutorialManager::IsValidTarget(button));
    EXPECT_FALSE(TutorialManager::IsValidTarget(other));
    EXPECT_FALSE(TutorialManager::IsValidTarget(stranger));

    other->GetComponent<game::TutorialTarget>()->Down();
    EXPECT_EQ(TutorialWorld::Current(), "Press") << "not its step";
    auto* target = button->GetComponent<game::TutorialTarget>();
    target->Click();
    EXPECT_EQ(TutorialWorld::Current(), "Press") << "waits for a press, not a click";
    target->Down();
    EXPECT_EQ(TutorialWorld::Current(), "Later");
    EXPECT_FALSE(button->activeSelf()) << "Disable after validating";
}

// Targets may share a step name. When switched on, the manager keeps one target for the step, here
// the first; on the first frame the targets start, and the second takes the place of the first.
TEST(TutorialTest, TwoTargetsWithOneStepName) {
    TutorialWorld world;
    auto* first = WorldTarget("First", "Press");
    auto* second = WorldTarget("Second", "Press");
    auto* manager = world.Manager({Step("Press", Validation::Manual)});
    EXPECT_EQ(manager->tutorial[0]->target.Get(), first->GetComponent<game::TutorialTarget>());
    EXPECT_EQ(manager->tutorialTargets().size(), 1u);
    world.engine.StepFrame();
    EXPECT_EQ(manager->tutorial[0]->target.Get(), second->GetComponent<game::TutorialTarget>()) << "last to start";
}

// A listener of the default kind switches its own object on and off with its step, while one of
// kind Event passes a bool to its boolEvent. The stop listener is tied to "First"; the one of type
// All has no step name and hears both starts.
TEST(TutorialTest, ListenersFollowTheirSteps) {
    TutorialWorld world;
    auto* panel = engine::GameObject::Create("Panel");
    auto* stateListener = panel->AddComponent<game::TutorialListener>();
    stateListener->stepName = "Second";

    auto* eventObject = engine::GameObject::Create("Events");
    auto* all = eventObject->AddComponent<game::TutorialListener>();
    all->listenerType = game::TutorialListener::ListenerType::Event;
    all->eventType = game::TutorialListener::EventType::All;
    std::vector<bool> allValues;
    all->boolEvent.AddListener([&](bool v) { allValues.push_back(v); });
    auto* stop = eventObject->AddComponent<game::TutorialListener>();
    stop->listenerType = game::TutorialListener::ListenerType::Event;
    stop->eventType = game::TutorialListener::EventType::Stop;
    stop->stepName = "First";
    // Flips the value passed on: a stop gives true, and the listener hands it over as false.
    stop->reverseBool = true;
    std::vector<bool> stopValues;
    stop->boolEvent.AddListener([&](bool v) { stopValues.push_back(v); });

    world.Manager({Step("First", Validation::Manual), Step("Second", Validation::Manual)});
    world.engine.StepFrame();
    EXPECT_FALSE(panel->activeSelf()) << "hidden until its step starts";
    EXPECT_EQ(allValues.size(), 2u) << "its own first frame, then the first step";
    TutorialManager::ValidateStep("First");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(stopValues, std::vector<bool>{false});
    EXPECT_EQ(allValues.size(), 3u);
    TutorialManager::ValidateStep("Second");
    EXPECT_FALSE(panel->activeSelf()) << "the stop hides it again";
    EXPECT_EQ(allValues.size(), 3u) << "never on a stop";
}

struct FocusRig {
    game::TutorialFocus* focus = nullptr;
    engine::Image* image = nullptr;
    engine::RectTransform* rect = nullptr;
};

// The focus object is off until focusCircle is assigned, so the component finds its image when it
// is switched on.
FocusRig MakeFocus() {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    FocusRig rig;
    auto* circle = engine::GameObject::Create("Focus Circle");
    rig.rect = circle->AddComponent<engine::RectTransform>();
    rig.image = circle->AddComponent<engine::Image>();
    rig.image->set_color({0, 0, 0, 0.8f});
    auto* object = engine::GameObject::Create("Focus");
    object->SetActive(false);
    rig.focus = object->AddComponent<game::TutorialFocus>();
    rig.focus->focusCircle = rig.image;
    object->SetActive(true);
    return rig;
}

TEST(TutorialTest, FocusFramesARectangleSnappingFirstThenAnimating) {
    TutorialWorld world;
    FocusRig rig = MakeFocus();
    EXPECT_FALSE(rig.image->enabled());
    EXPECT_FALSE(rig.focus->focusEnabled());

    auto* element = engine::GameObject::Create("Element");
    auto* elementRect = element->AddComponent<engine::RectTransform>();
    elementRect->set_sizeDelta({100, 100});
    element->transform()->set_position({300, 400, 0});
    game::TutorialFocus::Focus(elementRect, 10, 0.5f);
    // The diagonal of the 100 by 100 element plus the 10 passed to Focus: 141.4 + 10 = 151.4. A
    // circle around a square needs the diagonal as its diameter, hence the root of 2.
    const float size = std::sqrt(2.0f) * 100 + 10;  // about 151.4
    // 4096 * 1.1 * 151.4 / 100 is about 6822, the width the circle's rect must get.
    const float side = 4096.0f * 1.1f * size / 100;
    EXPECT_TRUE(rig.image->enabled());
    EXPECT_NEAR(rig.rect->sizeDelta().x, side, 0.1f) << "snapped: the focus was hidden";
    EXPECT_NEAR(rig.image->transform()->position().x, 300, 1e-3f);
    EXPECT_NEAR(1.1f * size, 166.6f, 0.1f);

    element->transform()->set_position({500, 400, 0});
    // No frame passes before the next check, so the circle still sits at 300; the 0.6 seconds
    // stepped after it outlast the 0.5 given here and bring it to 500.
    game::TutorialFocus::Focus(elementRect, 10, 0.5f);
    EXPECT_NEAR(rig.image->transform()->position().x, 300, 1e-3f) << "animated while shown";
    world.engine.StepSeconds(0.6f);
    EXPECT_NEAR(rig.image->transform()->position().x, 500, 1e-2f);

    game::TutorialFocus::SetFocusVisibility(false);
    world.engine.StepSeconds(0.6f);
    EXPECT_FALSE(rig.image->enabled()) << "disabled once faded out";
}

// Follows the circle over three steps, of which the first two have a focused target. The presses
// are checked without stepping a frame, so focusEnabled has to be right as soon as Down returns:
// true after "A", since "B" is focused, and false after "B", since "C" is not.
TEST(TutorialTest, ValidatingKeepsTheCircleOnlyBetweenFocusedTargets) {
    TutorialWorld world;
    FocusRig rig = MakeFocus();
    auto* a = WorldTarget("A", "One")->GetComponent<game::TutorialTarget>();
    auto* b = WorldTarget("B", "Two")->GetComponent<game::TutorialTarget>();
    WorldTarget("C", "Three");
    a->focus = true;
    b->focus = true;
    world.Manager(
        {Step("One", Validation::Target), Step("Two", Validation::Target), Step("Three", Validation::Target)});
    world.engine.StepFrame();
    EXPECT_TRUE(rig.focus->focusEnabled()) << "the first focused target shows it";
    a->Down();
    EXPECT_TRUE(rig.focus->focusEnabled()) << "moves on to the next focused target";
    b->Down();
    EXPECT_FALSE(rig.focus->focusEnabled()) << "the next target is not focused";
}

}  // namespace

/*
 * Tests a set of small components and developer tools, mostly by creating an object, stepping
 * frames and reading back a transform, a log line or a recorded call. When a value is set matters
 * throughout: several components capture their scale, rotation or id as they are created, so tests
 * change it before or after on purpose. Tools with static state (the id registry, simulated input,
 * device facts and the launcher) are reset around their tests so that nothing leaks into the next
 * one. The animation cases run real controllers through an animator, and the last test follows
 * persistent event wiring through a copy.
 */
#include "UtilTestWorld.h"

#include "util/behaviours/AnimationEvents.h"
#include "util/behaviours/DetachTransform.h"
#include "util/behaviours/Probability.h"
#include "util/behaviours/RandomClipBehavior.h"
#include "util/behaviours/RandomOffsetBehavior.h"
#include "util/behaviours/StaticRotation.h"
#include "util/behaviours/StaticScale.h"
#include "util/behaviours/UniqueGUID.h"
#include "util/devtools/InputSimulation.h"
#include "util/devtools/OpenInBrowser.h"
#include "util/events/ArgumentEvents.h"

#include "core/TouchManager.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Passing false keeps the child's local values, so the parent's scale and position act on it in
// full.
engine::GameObject* Child(const char* name, engine::GameObject* parent) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

TEST(StaticScaleTest, CompensatesTheParentAndSkipsNonFiniteFrames) {
    struct Row {
        const char* what;
        Vector3 parentScale;
        Vector3 expected;
    };
    // The local scale is the held scale divided by the parent's, axis by axis: 1/2, 1/4 and 1/0.5
    // = 2. A zero of either sign gives an infinite quotient, and then the whole frame is skipped,
    // not just that axis.
    const Row rows[] = {
        {"divides per axis", {2, 4, 0.5f}, {0.5f, 0.25f, 2}},
        {"zero x: unchanged", {0, 1, 1}, {3, 3, 3}},
        {"negative zero: unchanged", {1, -0.0f, 1}, {3, 3, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        utiltest::UtilWorld world{false};
        auto* parent = engine::GameObject::Create("Parent");
        parent->transform()->set_localScale(row.parentScale);
        auto* go = Child("Held", parent);
        auto* held = go->AddComponent<game::StaticScale>();
        // The override makes the component hold the scale field instead of the scale the object
        // had when the component was added.
        held->overrideScale = true;
        held->scale = {1, 1, 1};
        // Written last, so the check can tell whether the frame replaced it or left it at 3.
        go->transform()->set_localScale({3, 3, 3});
        world.engine.StepFrame();
        ExpectNear(go->transform()->localScale(), row.expected);
    }
    utiltest::UtilWorld world{false};
    auto* go = engine::GameObject::Create("Root");
    go->transform()->set_localScale({2, 2, 2});
    go->AddComponent<game::StaticScale>();
    go->transform()->set_localScale({5, 5, 5});
    world.engine.StepFrame();
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2)) << "the scale taken at creation";
}

TEST(StaticRotationTest, FacesTheMainCameraOrKeepsItsRotation) {
    utiltest::UtilWorld world{false};
    auto* go = engine::GameObject::Create("Sign");
    go->transform()->set_eulerAngles({0, 30, 0});
    auto* held = go->AddComponent<game::StaticRotation>();
    // No main camera exists yet, so the component captures the object's own rotation as it is
    // added. The change to 10 degrees that follows is undone by the next frame.
    ExpectNear(held->heldRotation(), {0, 30, 0});
    go->transform()->set_eulerAngles({10, 0, 0});
    world.engine.StepFrame();
    ExpectNear(go->transform()->eulerAngles(), {0, 30, 0});

    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform()->set_eulerAngles({45, 90, 0});
    auto* facing = engine::GameObject::Create("Facing")->AddComponent<game::StaticRotation>();
    // With a main camera present, a new component faces the same way as the camera at once, before
    // any frame is stepped.
    ExpectNear(facing->transform()->forward(), cameraObject->transform()->forward());
    // The override wins over the camera, and being read each frame it can be switched on after
    // creation.
    facing->overrideRotation = true;
    facing->rotation = {0, 0, 90};
    world.engine.StepFrame();
    ExpectNear(facing->transform()->eulerAngles(), {0, 0, 90});
}

TEST(DetachTransformTest, MovesToTheRootKeepingTheWorldPose) {
    utiltest::UtilWorld world{false};
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->set_position({1, 2, 3});
    auto* go = Child("Loose", parent);
    go->transform()->set_localPosition({1, 0, 0});
    go->AddComponent<game::DetachTransform>();
    world.engine.StepFrame();
    EXPECT_EQ(go->transform()->parent(), nullptr);
    // World position is the parent's (1, 2, 3) plus the local (1, 0, 0), the parent having no
    // rotation or scale, and it must stay so after the parent is gone from the chain.
    ExpectNear(go->transform()->position(), {2, 2, 3});
}

// The id registry is static, so it is cleared before and after each test. The world member is
// built before the constructor body runs and torn down after the destructor body, so both resets
// happen while it exists.
struct GuidWorld {
    GuidWorld() { game::UniqueGUID::ResetForTests(); }
    ~GuidWorld() { game::UniqueGUID::ResetForTests(); }
    utiltest::UtilWorld world{false};
};

TEST(UniqueGUIDTest, NewIdsCarryTheSceneAndStayUnique) {
    GuidWorld w;
    auto* first = engine::GameObject::Create("Unit")->AddComponent<game::UniqueGUID>();
    const std::string id = first->GUID;
    // An id is 36 characters of GUID text, the first group ending before the dash at index 8,
    // followed by an underscore and the scene's name.
    ASSERT_EQ(id.size(), 36u + std::string("_Main").size());
    EXPECT_EQ(id.substr(36), "_Main");
    EXPECT_EQ(id[8], '-');
    EXPECT_EQ(game::UniqueGUID::AllGUID().at(id).Get(), first);

    // A copy carries the same id at first and gets its own at its first check.
    auto* copy = engine::Instantiate(first->gameObject())->GetComponent<game::UniqueGUID>();
    EXPECT_NE(copy->GUID, id);
    EXPECT_EQ(first->GUID, id);
    EXPECT_EQ(game::UniqueGUID::AllGUID().size(), 2u);

    engine::Destroy(copy->gameObject());
    // The destroyed unit takes itself off the registry, leaving the original's entry.
    w.world.engine.StepFrame();
    EXPECT_EQ(game::UniqueGUID::AllGUID().size(), 1u);
}

TEST(UniqueGUIDTest, ForeignAndMalformedIdsAreReplaced) {
    GuidWorld w;
    struct Row {
        const char* what;
        std::string authored;
    };
    // Both rows use the same GUID text, so the scene part alone decides that the id is rejected.
    const Row rows[] = {{"another scene", "0f8fad5b-d9cb-469f-a165-70867728950e_Other"},
                        {"no scene part", "0f8fad5b-d9cb-469f-a165-70867728950e"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto* go = engine::GameObject::Create("Unit");
        // Kept inactive until the authored id is in place; on an active object the component would
        // be checked first and the test would overwrite a finished id.
        go->SetActive(false);
        auto* unit = go->AddComponent<game::UniqueGUID>();
        unit->GUID = row.authored;
        go->SetActive(true);
        // Creation clears the foreign id; the enabling check that follows makes a new one.
        EXPECT_NE(unit->GUID, row.authored);
        EXPECT_EQ(unit->GUID.substr(36), "_Main");
        EXPECT_FALSE(game::UniqueGUID::AllGUID().contains(row.authored));
    }
}

TEST(UniqueGUIDTest, ADestroyedDuplicateLeavesTheOwnerRegistered) {
    GuidWorld w;
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<game::UniqueGUID>();
    auto* go = engine::GameObject::Create("Duplicate");
    go->SetActive(false);
    auto* duplicate = go->AddComponent<game::UniqueGUID>();
    duplicate->GUID = owner->GUID;  // never checked: the object never woke
    engine::DestroyImmediate(go);
    // Removing the entry by id alone would unregister the owner, as both hold the same text. The
    // entry has to be dropped only when it points to the unit being destroyed.
    EXPECT_EQ(game::UniqueGUID::AllGUID().at(owner->GUID).Get(), owner);
}

TEST(AnimationEventsTest, DispatchBindAndVerboseLines) {
    utiltest::UtilWorld world{false};
    auto* events = engine::GameObject::Create("Rig")->AddComponent<game::AnimationEvents>();
    // The component brings its Animator along; the test adds none.
    EXPECT_NE(events->GetComponent<engine::Animator>(), nullptr);
    events->isVerbose = true;
    // Dispatching an unknown name creates the event with one callback already in it. That one is
    // part of later counts, so two bindings make the 3 in the log below.
    events->DispatchEvent("Step");
    EXPECT_TRUE(world.engine.log().Contains("Creating Step"));
    EXPECT_TRUE(world.engine.log().Contains("Dispatching 1 Step"));
    EXPECT_EQ(events->GetEvent("Step").size(), 1u);

    std::vector<std::string> calls;
    events->BindEvent("Step", game::TavikAction::Static([&] { calls.push_back("first"); }));
    events->BindEvent("Step", game::TavikAction(events, [&] { calls.push_back("owned"); }));
    EXPECT_TRUE(world.engine.log().Contains("Binding Step to instance callback (Rig (AnimationEvents))"));
    events->DispatchEvent("Step");
    // Callbacks run in the order they were bound.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "owned"}));
    EXPECT_TRUE(world.engine.log().Contains("Dispatching 3 Step"));

    // A name bound before any dispatch is created with the callback alone.
    events->BindEvent("Land", game::TavikAction::Static([&] { calls.push_back("land"); }));
    EXPECT_EQ(events->GetEvent("Land").size(), 1u);
}

TEST(AnimationEventsTest, ClipEventsReachDispatchEvent) {
    utiltest::UtilWorld world{false};
    auto clip = std::make_shared<engine::AnimationClip>("Walk", 0.5f, true);
    // The event fires 0.1 s into the clip and finds its target by method name, with the string
    // passed as argument. Renaming DispatchEvent would therefore break clips without a compile
    // error.
    clip->AddEvent({0.1f, "DispatchEvent", "Footstep", 0, 0});
    auto controller = std::make_shared<engine::AnimatorController>("Walker");
    controller->AddLayer("Base Layer").stateMachine.AddState("Walk", clip);
    auto* go = engine::GameObject::Create("Walker");
    go->AddComponent<engine::Animator>()->set_runtimeAnimatorController(controller);
    auto* events = go->AddComponent<game::AnimationEvents>();
    int steps = 0;
    events->BindEvent("Footstep", game::TavikAction::Static([&] { ++steps; }));
    // Enough frames to pass the event's time; the clip loops, so the check asks for at least one
    // step rather than an exact number.
    world.engine.StepFrames(10);
    EXPECT_GE(steps, 1);
}

// Sets up an animator whose Idle state plays clip a and carries the random choice between b at
// speed 2 and c at speed 3. Tests read the behaviour through the animator, not through the
// reference configured here.
struct ClipRig {
    std::shared_ptr<engine::AnimationClip> a = std::make_shared<engine::AnimationClip>("A", 1.0f, true);
    std::shared_ptr<engine::AnimationClip> b = std::make_shared<engine::AnimationClip>("B", 1.0f, true);
    std::shared_ptr<engine::AnimationClip> c = std::make_shared<engine::AnimationClip>("C", 1.0f, true);
    std::shared_ptr<engine::AnimationClip> d = std::make_shared<engine::AnimationClip>("D", 1.0f, true);
    std::shared_ptr<engine::AnimatorController> controller = std::make_shared<engine::AnimatorController>("Rig");
    engine::Animator* animator = nullptr;

    explicit ClipRig(game::RandomClipBehavior::RandomType type,
                     std::shared_ptr<engine::AnimationClip> forced = nullptr) {
        // The behaviour publishes the chosen clip's speed through this parameter.
        controller->AddParameter("ClipSpeed", engine::AnimatorControllerParameterType::Float);
        auto& machine = controller->AddLayer("Base Layer").stateMachine;
        auto& idle = machine.AddState("Idle", a);
        auto& behaviour = idle.AddStateMachineBehaviour<game::RandomClipBehavior>();
        behaviour.randomType = type;
        behaviour.clipToReplace = a;
        behaviour.forcedClip = std::move(forced);
        behaviour.clips = {{b, 2.0f}, {c, 3.0f}};
        machine.AddState("Other");
        auto* go = engine::GameObject::Create("Animated");
        animator = go->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(controller);
    }
    game::RandomClipBehavior* behaviour() const { return animator->GetBehaviour<game::RandomClipBehavior>(); }
    // A choice is made on entering the state, so Idle must really be left first. Without the step
    // in between, the second Play would simply replace the first and no new entry would be seen.
    void Reenter(utiltest::UtilWorld& world) {
        animator->Play("Other", 0);
        world.engine.StepFrame();
        animator->Play("Idle", 0);
        world.engine.StepFrame();
    }
};

TEST(RandomClipBehaviorTest, ChoosesAVariantAndDrivesClipSpeed) {
    utiltest::UtilWorld world{false};
    engine::Random::InitState(7);
    ClipRig rig(game::RandomClipBehavior::RandomType::Always);
    world.engine.StepFrames(2);
    game::RandomClipBehavior* behaviour = rig.behaviour();
    ASSERT_NE(behaviour, nullptr);
    ASSERT_NE(behaviour->currentClip, nullptr);
    EXPECT_NE(behaviour->currentClip, rig.a) << "a clip other than the replaced one when the draws allow";
    // Two authored candidates plus the replaced clip a.
    EXPECT_EQ(behaviour->clips.size(), 3u) << "the replaced clip joined the candidates";
    EXPECT_EQ(rig.animator->GetCurrentAnimatorClipInfo(0).front().clip, behaviour->currentClip);
    EXPECT_FLOAT_EQ(rig.animator->GetFloat("ClipSpeed"), behaviour->randomClip()->speed);

    // Always: each entry makes a new choice, never the previous one.
    for (int i = 0; i < 4; ++i) {
        const auto previous = behaviour->currentClip;
        rig.Reenter(world);
        EXPECT_NE(behaviour->currentClip, previous);
    }
}

TEST(RandomClipBehaviorTest, OnceKeepsTheFirstChoiceAndForcedClipWins) {
    utiltest::UtilWorld world{false};
    ClipRig once(game::RandomClipBehavior::RandomType::Once);
    world.engine.StepFrames(2);
    const auto first = once.behaviour()->currentClip;
    // Two further entries show that the first choice is kept and not merely drawn again by luck
    // once.
    once.Reenter(world);
    once.Reenter(world);
    EXPECT_EQ(once.behaviour()->currentClip, first);

    ClipRig forced(game::RandomClipBehavior::RandomType::Always,
                   std::make_shared<engine::AnimationClip>("D", 1.0f, true));
    world.engine.StepFrames(2);
    const auto d = forced.behaviour()->forcedClip;
    EXPECT_EQ(forced.behaviour()->currentClip, d);
    forced.Reenter(world);
    EXPECT_EQ(forced.behaviour()->currentClip, d);
    // Two authored clips, the replaced one and the forced one. The count is taken after a second
    // entry, so it also shows that neither is added again.
    EXPECT_EQ(forced.behaviour()->clips.size(), 4u);
}

TEST(RandomOffsetBehaviorTest, SetsCycleOffsetOnlyWhenPresent) {
    utiltest::UtilWorld world{false};
    for (bool withParameter : {true, false}) {
        SCOPED_TRACE(withParameter);
        auto controller = std::make_shared<engine::AnimatorController>("Offset");
        if (withParameter) controller->AddParameter("CycleOffset", engine::AnimatorControllerParameterType::Float);
        // Gives the controller a parameter in both passes, so the second pass tests a list without
        // CycleOffset rather than an empty one.
        controller->AddParameter("Other", engine::AnimatorControllerParameterType::Float);
        auto& state = controller->AddLayer("Base Layer")
                          .stateMachine.AddState("Loop", std::make_shared<engine::AnimationClip>("Loop", 1.0f, true));
        state.AddStateMachineBehaviour<game::RandomOffsetBehavior>();
        auto* animator = engine::GameObject::Create("Animated")->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(controller);
        // Both passes share one world and so one log; clearing it ties the warning count to the
        // current pass.
        world.engine.log().Clear();
        world.engine.StepFrame();
        if (withParameter) {
            const float offset = animator->GetFloat("CycleOffset");
            EXPECT_GE(offset, 0);
            EXPECT_LE(offset, 1);
        }
        // Writing to a parameter that does not exist would log a warning, so a count of zero shows
        // that the behaviour looks before it writes.
        EXPECT_EQ(world.engine.log().Count(engine::LogLevel::Warning), 0);
    }
}

TEST(ProbabilityTest, LogsOneOfTheObjects) {
    utiltest::UtilWorld world{false};
    // The attribute refers to the field by its name as text, so renaming objects means changing
    // this string too.
    EXPECT_EQ(game::Probability::ProbabilitiesAttribute().DataMember, "objects");
    EXPECT_EQ(game::Probability::ProbabilitiesAttribute().ColorName, "Fall");
    auto* probability = engine::GameObject::Create("Demo")->AddComponent<game::Probability>();
    // With a single entry the random draw has one possible result. It is filled in before the
    // first frame, in which the line is logged.
    probability->objects = {"Only"};
    world.engine.StepFrame();
    EXPECT_TRUE(world.engine.log().Contains(engine::LogLevel::Info, "Only"));
}

TEST(InputSimulationTest, QueuesTheMouseStateAndRaisesTheTouchFlag) {
    utiltest::UtilWorld world{false};
    // The queue and the touch flag are static, so they are reset both before and after the test.
    game::InputSimulation::ResetForTests();
    game::TouchManager::InputSimulation = false;
    game::InputSimulation::SetMousePosition({100, 200});
    EXPECT_TRUE(game::TouchManager::InputSimulation);
    // Simulated input is queued and reaches Input with the next frame; without this step the old
    // mouse state would be read.
    world.engine.StepFrame();
    EXPECT_EQ(engine::Input::mousePosition(), Vector3(100, 200, 0));
    EXPECT_TRUE(engine::Input::GetMouseButton(0)) << "moving the simulated mouse drags";
    game::InputSimulation::SetMouseUp();
    world.engine.StepFrame();
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    // Releasing keeps the last position, since the queued state carries both position and button.
    EXPECT_EQ(engine::Input::mousePosition(), Vector3(100, 200, 0));
    game::InputSimulation::SetMouseDown();
    world.engine.StepFrame();
    // This reports the change from up to down, which is why the button had to be released first.
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    game::InputSimulation::ResetForTests();
    game::TouchManager::InputSimulation = false;
}

// Stands in for a chosen operating system and records what would be launched instead of starting a
// program.
struct BrowserWorld {
    utiltest::UtilWorld world{false};
    std::vector<std::pair<std::string, std::string>> started;

    explicit BrowserWorld(const std::string& operatingSystem) {
        // Starts from the current facts and changes the system name alone.
        engine::DeviceFacts facts = engine::DeviceInfo::Facts();
        facts.operatingSystem = operatingSystem;
        engine::DeviceInfo::SetFactsForTests(facts);
        engine::Application::SetDebugBuildForTests(true);
        game::OpenInBrowser::SetLauncherForTests([this](const std::string& program, const std::string& argument) {
            started.emplace_back(program, argument);
        });
    }
    ~BrowserWorld() {
        // The launcher captures this object, so it must be removed before the object goes, or a
        // later Open would write into a dead vector.
        game::OpenInBrowser::SetLauncherForTests(nullptr);
        engine::DeviceInfo::ResetFactsForTests();
    }
};

TEST(OpenInBrowserTest, ProgramsAndArgumentsPerSystem) {
    // A folder that exists on the machine running the test; the file paths below are handled as
    // files.
    const std::string folder = std::filesystem::temp_directory_path().string();
    using Started = std::vector<std::pair<std::string, std::string>>;
    {
        BrowserWorld w("Windows 10 (10.0.19045) 64bit");
        EXPECT_TRUE(game::OpenInBrowser::IsInWinOS());
        game::OpenInBrowser::Open("C:/Games/save.json");
        // Slashes become backslashes for Explorer, and the file is selected in its folder rather
        // than opened.
        EXPECT_EQ(w.started, (Started{{"explorer.exe", "/select,C:\\Games\\save.json"}}));
    }
    {
        BrowserWorld w("Mac OS X 14.1");
        EXPECT_TRUE(game::OpenInBrowser::IsInMacOS());
        game::OpenInBrowser::Open("dir\\file.txt");
        game::OpenInBrowser::Open(folder);
        // The conversion runs the other way here. A file is revealed with -R, while an existing
        // folder is opened directly; both are quoted so that spaces survive.
        EXPECT_EQ(w.started, (Started{{"open", "-R \"dir/file.txt\""}, {"open", "\"" + folder + "\""}}));
    }
    {
        BrowserWorld w("Linux 6.1.0 Debian GNU/Linux 12 (bookworm) 64bit");
        game::OpenInBrowser::Open(folder);
        // On a system that is neither Windows nor macOS both ways are tried, Explorer first. The
        // rfind call with position 0 tests for a prefix, as the rest of that argument depends on
        // the machine.
        ASSERT_EQ(w.started.size(), 2u);
        EXPECT_EQ(w.started[0].first, "explorer.exe");
        EXPECT_EQ(w.started[0].second.rfind("/root,", 0), 0u);
        EXPECT_EQ(w.started[1], (std::pair<std::string, std::string>{"open", "\"" + folder + "\""}));
    }
    {
        BrowserWorld w("Windows 11");
        engine::Application::SetDebugBuildForTests(false);
        game::OpenInBrowser::Open("C:/a.txt");
        EXPECT_TRUE(w.started.empty()) << "a developer convenience: debug builds only";
    }
}

// Keeps the received values in order, so a test sees both whether a call arrived and what it
// carried.
struct Receiver : engine::Behaviour {
    std::vector<float> got;
    void Take(float value) { got.push_back(value); }
};

struct Emitter : engine::Behaviour {
    game::FloatEvent onDamage;
};

TEST(PersistentEventTest, WiringIsCopiedAndRetargetedRuntimeListenersAreNot) {
    utiltest::UtilWorld world{false};
    auto* root = engine::GameObject::Create("Unit");
    auto* emitter = root->AddComponent<Emitter>();
    // One target lies inside the hierarchy to be copied and one outside it; the difference decides
    // where the copy's wiring leads.
    auto* receiver = Child("Receiver", root)->AddComponent<Receiver>();
    auto* outside = engine::GameObject::Create("Outside")->AddComponent<Receiver>();
    emitter->onDamage.AddPersistentListener(receiver, &Receiver::Take);
    emitter->onDamage.AddPersistentListener(outside, &Receiver::Take);
    int runtimeCalls = 0;
    emitter->onDamage.AddListener([&](float) { ++runtimeCalls; });

    auto* copy = engine::Instantiate(root);
    auto* copyEmitter = copy->GetComponent<Emitter>();
    auto* copyReceiver = copy->transform()->GetChild(0)->gameObject()->GetComponent<Receiver>();
    ASSERT_EQ(copyEmitter->onDamage.GetPersistentEventCount(), 2);
    // A target within the copied hierarchy is replaced by its counterpart in the copy, while the
    // outside one stays shared. Invoking the copy therefore reaches copyReceiver and outside but
    // not the original receiver.
    EXPECT_EQ(copyEmitter->onDamage.GetPersistentTarget(0), copyReceiver);
    copyEmitter->onDamage.Invoke(2);
    EXPECT_EQ(copyReceiver->got, (std::vector<float>{2}));
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_EQ(outside->got, (std::vector<float>{2}));
    // The runtime listener belongs to the original event object and does not travel with the copy.
    EXPECT_EQ(runtimeCalls, 0);

    // A persistent target may be gone by the time the event is raised. That entry is passed over,
    // and the remaining persistent and runtime listeners still get their call.
    engine::DestroyImmediate(outside->gameObject());
    emitter->onDamage.Invoke(1);
    EXPECT_EQ(receiver->got, (std::vector<float>{1}));
    EXPECT_EQ(runtimeCalls, 1);
}

}  // namespace

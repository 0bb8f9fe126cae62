/*
 * Checks an animator's playback over simulated frames: parameters, state time, transitions, clip
 * events, callbacks, clip overrides, deactivation, bone lookup and update order. Most tests build
 * the same small controller through Rig, steer the animator with calls such as Play or SetTrigger,
 * step frames and read the state back. A frame lasts 0.02 s, and the expected times are worked out
 * from that. The callback-order and scene-order tests collect names in a local vector, reached
 * through a global pointer that they set before stepping.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/Avatar.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Each animator gets its own Recorder copies, so a test cannot hand them its vector directly and
// they write here instead. It must point to a live vector before a state changes on an animator
// that has Recorders.
std::vector<std::string>* journal = nullptr;

struct Recorder : StateMachineBehaviour {
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        journal->push_back(tag + " enter " + info.name);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
        journal->push_back(tag + " exit " + info.name);
    }
    void OnStateMachineEnter(Animator&, int) override { journal->push_back(tag + " machine enter"); }
};

struct EventSink : Behaviour {
    std::vector<std::string> received;
    void Step(const std::string& which) { received.push_back(which); }
};

// A soldier with three states, in the order Idle, Run and Fire, which tests rely on when they
// index states. Idle is added first and is the state the animator starts in. The clips are shared
// pointers, so a test can compare the playing clip by identity.
struct Rig {
    std::shared_ptr<AnimationClip> idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    std::shared_ptr<AnimationClip> run = std::make_shared<AnimationClip>("Run", 0.5f, true);
    std::shared_ptr<AnimationClip> fire = std::make_shared<AnimationClip>("Fire", 0.2f, false);
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("Soldier");
    Animator* animator = nullptr;

    Rig() {
        controller->AddParameter("Velocity", AnimatorControllerParameterType::Float);
        controller->AddParameter("Dead", AnimatorControllerParameterType::Bool);
        controller->AddParameter("Fire", AnimatorControllerParameterType::Trigger);
        auto& base = controller->AddLayer("Base Layer");
        // The transition names Fire before that state is added below, so the target has to be
        // looked up later, not here.
        base.stateMachine.AddState("Idle", idle)
            .AddTransition("Fire")
            .AddCondition(AnimatorConditionMode::If, 0, "Fire");
        base.stateMachine.AddState("Run", run);
        auto& shoot = base.stateMachine.AddState("Fire", fire);
        shoot.AddTransition("Idle").hasExitTime = true;
        auto* go = GameObject::Create("Soldier");
        animator = go->AddComponent<Animator>();
        // Bound last, once the layer is complete; behaviours added to the controller afterwards
        // need a Rebind.
        animator->set_runtimeAnimatorController(controller);
    }
};

TEST(AnimatorTest, ParametersAndUnknownNamesWarnOnce) {
    engine::testing::TestEngine engine;
    Rig rig;
    Animator& a = *rig.animator;
    EXPECT_EQ(a.parameterCount(), 3);
    EXPECT_TRUE(a.HasParameter("Velocity"));
    EXPECT_FALSE(a.HasParameter("velocity"));
    a.SetFloat("Velocity", 0.49f);
    a.SetBool("Dead", true);
    EXPECT_FLOAT_EQ(a.GetFloat("Velocity"), 0.49f);
    EXPECT_TRUE(a.GetBool("Dead"));
    a.SetFloat("Speed", 1);
    // The second write to the same unknown name adds no further warning, so code that sets it in
    // each frame does not flood the log.
    a.SetFloat("Speed", 2);
    EXPECT_EQ(engine.log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "Parameter 'Speed' does not exist."));
    a.SetFloat("Dead", 1);  // wrong kind
    EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "does not match"));
    EXPECT_TRUE(a.GetBool("Dead"));
    EXPECT_EQ(a.parameters()[2].type, AnimatorControllerParameterType::Trigger);
}

TEST(AnimatorTest, StateTimeAdvancesWithTheFrame) {
    engine::testing::TestEngine engine;
    Rig rig;
    Animator& a = *rig.animator;
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).fullPathHash, Animator::StringToHash("Base Layer.Idle"));
    engine.StepFrames(25);  // 0.5 s of a 1 s loop
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);

    a.Play("Run");
    auto info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Run"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    a.speed = 2;
    engine.StepFrames(10);  // 0.2 s at double speed over a 0.5 s clip
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8f, 1e-4f);
    // With the time scale at 0 the animator stands still until it is switched to unscaled time.
    // Five frames are then 0.1 s, which at speed 2 over a 0.5 s clip adds 0.4 to the 0.8. The
    // result 1.2 shows that normalizedTime runs on past 1 for a looping clip.
    Time::set_timeScale(0);
    engine.StepFrames(5);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8f, 1e-4f);
    a.updateMode = AnimatorUpdateMode::UnscaledTime;
    engine.StepFrames(5);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.2f, 1e-4f);
    Time::set_timeScale(1);

    a.Play("Idle", 0, 0.25f);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    a.Play("Nope");
    EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "State could not be found"));
    ASSERT_EQ(a.GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_EQ(a.GetCurrentAnimatorClipInfo(0)[0].clip, rig.idle);
}

TEST(AnimatorTest, TriggerIsConsumedByTheTransitionItStarts) {
    engine::testing::TestEngine engine;
    Rig rig;
    Animator& a = *rig.animator;
    a.SetTrigger("Fire");
    EXPECT_TRUE(a.GetBool("Fire"));
    // One frame is enough: the condition is met, the transition makes Fire current and the trigger
    // is reset in the process.
    engine.StepFrame();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Fire"));
    EXPECT_FALSE(a.GetBool("Fire"));
    engine.StepFrames(12);  // the 0.2 s clip ends; its exit-time transition goes back
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // A trigger nothing uses stays set.
    a.Play("Run");
    a.SetTrigger("Fire");
    engine.StepFrames(3);
    EXPECT_TRUE(a.GetBool("Fire"));
}

TEST(AnimatorTest, ClipEventsFireOncePerLoop) {
    engine::testing::TestEngine engine;
    AnimationEventReceivers::Register<EventSink>("Step", &EventSink::Step);
    Rig rig;
    // The animator was bound before these events were added. It still fires them without a Rebind,
    // because it plays the same shared clip.
    rig.run->AddEvent({0.0f, "Step", "left"});
    rig.run->AddEvent({0.25f, "Step", "right"});
    rig.fire->AddEvent({0.1f, "Step", "bang"});
    rig.fire->AddEvent({0.1f, "Nobody", ""});
    auto* sink = rig.animator->gameObject()->AddComponent<EventSink>();
    rig.animator->Play("Run");
    // Left falls at the start of a loop and right within it. The 49 frames stop just before 1.0 s,
    // where a third loop would fire left again.
    engine.StepFrames(49);  // 0.98 s: nearly two loops of the run
    EXPECT_EQ(sink->received, (std::vector<std::string>{"left", "right", "left", "right"}));

    sink->received.clear();
    rig.animator->Play("Fire");
    // 0.16 s is past the event but short of the clip's 0.2 s end, so the exit to Idle has not
    // begun.
    engine.StepFrames(8);  // non-looping: the event fires once
    EXPECT_EQ(sink->received, (std::vector<std::string>{"bang"}));
    EXPECT_TRUE(
        engine.log().Contains(LogLevel::Warning, "AnimationEvent 'Nobody' on animation 'Fire' has no receiver"));
}

TEST(AnimatorTest, StateMachineBehavioursHearEnterAndExitInOrder) {
    engine::testing::TestEngine engine;
    std::vector<std::string> log;
    journal = &log;
    Rig rig;
    auto& machine = rig.controller->layers[0].stateMachine;
    machine.AddStateMachineBehaviour<Recorder>("layer");
    machine.states[0].AddStateMachineBehaviour<Recorder>("idle");
    machine.states[1].AddStateMachineBehaviour<Recorder>("run");
    rig.animator->Rebind();  // the controller changed after binding
    engine.StepFrame();
    // The machine is entered before its first state, and the state's own behaviour hears an event
    // before the layer's.
    EXPECT_EQ(log, (std::vector<std::string>{"layer machine enter", "idle enter Idle", "layer enter Idle"}));

    log.clear();
    rig.animator->Play("Run");
    engine.StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"idle exit Idle", "layer exit Idle", "run enter Run", "layer enter Run"}));

    // A cross-fade enters the new state at its start and leaves the old one at its end.
    log.clear();
    rig.animator->CrossFadeInFixedTime("Idle", 0.1f);
    engine.StepFrame();
    EXPECT_TRUE(rig.animator->IsInTransition(0));
    EXPECT_EQ(log, (std::vector<std::string>{"idle enter Idle", "layer enter Idle"}));
    // Together with the frame above this makes 0.12 s, past the 0.1 s fade, so the old state has
    // been left.
    engine.StepFrames(5);
    EXPECT_FALSE(rig.animator->IsInTransition(0));
    EXPECT_EQ(log.back(), "layer exit Run");
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // Each animator has its own behaviour copies.
    auto* other = GameObject::Create("Other")->AddComponent<Animator>();
    other->set_runtimeAnimatorController(rig.controller);
    EXPECT_NE(other->GetBehaviour<Recorder>(), rig.animator->GetBehaviour<Recorder>());
    EXPECT_EQ(other->GetBehaviours<Recorder>().size(), 3u);
    journal = nullptr;
    DestroyImmediate(other->gameObject());
}

TEST(AnimatorTest, OverrideControllerReplacesClipsAndKeepsTheState) {
    engine::testing::TestEngine engine;
    Rig rig;
    Animator& a = *rig.animator;
    a.Play("Run");
    a.SetFloat("Velocity", 3);
    engine.StepFrames(5);
    auto sprint = std::make_shared<AnimationClip>("Sprint", 0.25f, true);
    auto over = std::make_shared<AnimatorOverrideController>(rig.controller);
    EXPECT_EQ(over->overridesCount(), 3);
    std::vector<AnimatorOverrideController::ClipPair> pairs;
    over->GetOverrides(pairs);
    // The bindings are references, so assigning replacement edits pairs in place; ApplyOverrides
    // then takes the whole list. Pairs left alone keep the original clip, as Idle shows below.
    for (auto& [original, replacement] : pairs)
        if (original->name == "Run") replacement = sprint;
    over->ApplyOverrides(pairs);
    a.set_runtimeAnimatorController(over);

    auto info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Run"));  // same base controller: state and parameters kept
    EXPECT_FLOAT_EQ(a.GetFloat("Velocity"), 3);
    EXPECT_FLOAT_EQ(info.length, 0.25f);
    EXPECT_EQ(a.GetCurrentAnimatorClipInfo(0)[0].clip, sprint);
    EXPECT_EQ(over->Get("Idle"), rig.idle);
    EXPECT_EQ(over->animationClips().size(), 3u);
}

TEST(AnimatorTest, DeactivationResetsUnlessKept) {
    engine::testing::TestEngine engine;
    Rig rig;
    Animator& a = *rig.animator;
    a.Play("Run");
    a.SetBool("Dead", true);
    // Switching off the object resets both the state and the parameters. The second half sets the
    // keep flag and switches off the component instead, and Run survives.
    a.gameObject()->SetActive(false);
    a.gameObject()->SetActive(true);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(a.GetBool("Dead"));
    a.keepAnimatorStateOnDisable = true;
    a.Play("Run");
    a.set_enabled(false);
    a.set_enabled(true);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Run"));
}

TEST(AnimatorTest, HumanoidBonesAreFoundByName) {
    engine::testing::TestEngine engine;
    Rig rig;
    Animator& a = *rig.animator;
    auto* hips = GameObject::Create("Hips");
    hips->transform()->SetParent(a.transform());
    auto* head = GameObject::Create("mixamorig:Head");
    head->transform()->SetParent(hips->transform());
    EXPECT_EQ(a.GetBoneTransform(HumanBodyBones::Hips), nullptr);  // no humanoid avatar
    a.avatar = std::make_shared<Avatar>(true);
    // Head needs an entry because its object's name differs from the bone's. Hips has none and is
    // found under the bone's own name, while LeftFoot has no object at all and gives null.
    a.avatar->humanBoneNames[HumanBodyBones::Head] = "mixamorig:Head";
    EXPECT_EQ(a.GetBoneTransform(HumanBodyBones::Hips), hips->transform());
    EXPECT_EQ(a.GetBoneTransform(HumanBodyBones::Head), head->transform());
    EXPECT_EQ(a.GetBoneTransform(HumanBodyBones::LeftFoot), nullptr);
}

}  // namespace

namespace {
std::vector<std::string>* posed = nullptr;
struct PoseSink : Behaviour {
    void Step(const std::string&) { posed->push_back(gameObject()->name); }
};
}  // namespace

// Animation events of one frame fire in the order a walk of the scenes meets the animators, not
// in the order they were made: the hierarchy is rearranged after creation here.
TEST(AnimatorTest, AnimatorsArePosedInSceneOrder) {
    engine::testing::TestEngine engine;
    AnimationEventReceivers::Register<PoseSink>("Step", &PoseSink::Step);
    auto clip = std::make_shared<AnimationClip>("Step", 1.0f, true);
    clip->AddEvent({0.0f, "Step", ""});
    auto controller = std::make_shared<AnimatorController>("Stepper");
    controller->AddLayer("Base Layer").stateMachine.AddState("Step", clip);
    std::vector<std::string> log;
    posed = &log;
    // Each object gets the same controller, so their start events fall in the same frame and the
    // log shows only the update order.
    auto make = [&](const char* name, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent);
        go->AddComponent<Animator>()->set_runtimeAnimatorController(controller);
        go->AddComponent<PoseSink>();
        return go;
    };
    GameObject* a = make("A");
    GameObject* b = make("B");
    GameObject* c = make("C");
    GameObject* childOfA = make("A1", a->transform());
    make("A0", a->transform())->transform()->SetSiblingIndex(0);
    c->transform()->SetSiblingIndex(0);  // roots: C A B
    b->transform()->SetParent(childOfA->transform());
    GameObject* late = make("D");
    late->transform()->SetSiblingIndex(1);  // roots: C D A
    GameObject* survivor = make("S");
    // S leaves the active scene and is met after E, which is created later but stays in that
    // scene.
    DontDestroyOnLoad(survivor);
    make("E");

    // walked is the order FindObjectsOfType gives. The first check ties the update order to it,
    // and the second fixes that order to the tree built above.
    std::vector<std::string> walked;
    for (Animator* found : FindObjectsOfType<Animator>()) walked.push_back(found->gameObject()->name);
    engine.StepFrame();
    EXPECT_EQ(log, walked);
    EXPECT_EQ(log, (std::vector<std::string>{"C", "D", "A", "A0", "A1", "B", "E", "S"}));

    // Reordered again between frames, with one gone and one switched off.
    log.clear();
    b->transform()->SetParent(nullptr);
    b->transform()->SetSiblingIndex(0);
    Destroy(late);
    c->GetComponent<Animator>()->set_enabled(false);
    // With the frame stepped earlier this makes 52 frames or 1.04 s, so the event at the start of
    // the 1 s clip fires once more and not twice.
    engine.StepFrames(51);  // the loop comes round to its start once
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A", "A0", "A1", "E", "S"}));
    posed = nullptr;
}

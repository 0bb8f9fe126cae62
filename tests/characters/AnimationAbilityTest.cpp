/*
 * Tests the abilities that feed a character's animator and the one that measures progress through
 * a level. Each test begins a character with a model and an animator, adds its states and
 * abilities, and then calls Finish; what an ability needs at start-up has to be in place by then.
 * After that the tests move the body, switch states or step frames, and read the animator
 * parameters or the shared progress variable. Animator flags set by states and deaths are read
 * right after the call, without a frame in between.
 */
#include "CharacterTestWorld.h"

#include "characters/BaseAnimationsAbility.h"
#include "characters/BaseProgressionAbility.h"
#include "characters/BaseStateAnimationsAbility.h"
#include "characters/level/BaseEndingTrigger.h"
#include "core/TavikFloat.h"
#include "core/TavikGameState.h"
#include "util/splines/Spline.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using chartest::CharacterWorld;
using engine::Vector3;

namespace {

using Param = engine::AnimatorControllerParameterType;

// A character whose model carries an animator with the parameters given; the body floats.
struct Animated {
    game::PlayerController* controller = nullptr;
    engine::GameObject* abilities = nullptr;
    std::shared_ptr<engine::AnimatorController> animatorController;
    // Asked from the controller each time, so after a model swap this gives the new model's
    // animator.
    engine::Animator* animator() const { return controller->animator(); }
    engine::Rigidbody* body() const { return controller->rigidbody(); }
};

// Builds the character up to the point where abilities can be added and returns it unfinished. The
// caller adds its own abilities and states to the result and then calls Finish on the controller.
Animated BeginAnimated(CharacterWorld& world, const std::vector<std::pair<std::string, Param>>& parameters,
                       Vector3 position = {}) {
    Animated a;
    a.controller = world.BeginCharacter<game::PlayerController>("Hero", position);
    auto* body = a.controller->GetComponent<engine::Rigidbody>();
    // Without gravity and kinematic, the body stays where a test puts it. A test that needs a
    // velocity has to switch kinematic off first.
    body->set_useGravity(false);
    body->set_isKinematic(true);
    auto* model = engine::GameObject::Create("Model");
    model->transform()->SetParent(a.controller->transform(), false);
    a.animatorController = std::make_shared<engine::AnimatorController>("Hero");
    // The parameters vary per test, so that a test can leave some out and see how an ability copes
    // with an animator that lacks them.
    for (const auto& [name, type] : parameters) a.animatorController->AddParameter(name, type);
    a.animatorController->AddLayer("Base Layer").stateMachine.AddState("Idle");
    model->AddComponent<engine::Animator>()->set_runtimeAnimatorController(a.animatorController);
    model->AddComponent<engine::SkinnedMeshRenderer>();
    a.abilities = engine::GameObject::Create("Abilities");
    a.abilities->transform()->SetParent(a.controller->transform(), false);
    CharacterWorld::AddState(a.controller, "Idle", "Default", true);
    CharacterWorld::AddState(a.controller, "Dead");
    return a;
}

// The full set that BaseAnimationsAbility writes; with all three declared it has nothing to report
// as missing.
const std::vector<std::pair<std::string, Param>> kAllParameters = {
    {"Velocity", Param::Float}, {"Grounded", Param::Bool}, {"Dead", Param::Bool}};

TEST(AnimationAbilityTest, VelocityIgnoresTheVerticalSpeedAndNeverFallsBelowTheMinimum) {
    CharacterWorld world;
    Animated hero = BeginAnimated(world, kAllParameters);
    hero.abilities->AddComponent<game::BaseAnimationsAbility>();
    CharacterWorld::AddState(hero.controller, "Grounded", "Grounded", true);
    CharacterWorld::Finish(hero.controller);
    world.engine.StepFrame();
    // The body stands still, yet the animator gets 0.49: this is the lower limit, not a measured
    // speed.
    EXPECT_FLOAT_EQ(hero.animator()->GetFloat("Velocity"), 0.49f);
    EXPECT_TRUE(hero.animator()->GetBool("Grounded"));

    hero.body()->set_isKinematic(false);
    // The full speed would be about 7.6, the square root of 49 + 9; without the fall it is 3.
    // Setting the velocity again before the second frame makes sure that the frame whose result is
    // read starts from it.
    hero.body()->set_velocity({0, -7, 3});
    world.engine.StepFrame();
    hero.body()->set_velocity({0, -7, 3});
    world.engine.StepFrame();
    EXPECT_NEAR(hero.animator()->GetFloat("Velocity"), 3.0f, 1e-3f);
    // No game-state gate: a menu still animates.
    world.gameData->gameState = engine::AssetRegistry::Create<game::TavikGameState>("gameState");
    world.gameData->gameState->set_value(game::GameState::Menu);
    hero.body()->set_velocity({4, 0, 0});
    world.engine.StepFrame();
    hero.body()->set_velocity({4, 0, 0});
    world.engine.StepFrame();
    EXPECT_NEAR(hero.animator()->GetFloat("Velocity"), 4.0f, 1e-3f);
}

TEST(AnimationAbilityTest, ASwappedModelTakesOverTheAnimatorState) {
    CharacterWorld world;
    Animated hero = BeginAnimated(world, kAllParameters);
    // No animation ability is added here. One would write its own velocity each frame, and the
    // copied value of 2.5 could not be told apart from a fresh one.
    CharacterWorld::Finish(hero.controller);
    world.engine.StepFrame();
    engine::Animator* old = hero.animator();
    old->SetFloat("Velocity", 2.5f);
    old->SetBool("Grounded", true);

    auto* model = engine::GameObject::Create("NewModel");
    model->transform()->SetParent(hero.controller->transform(), false);
    auto* animator = model->AddComponent<engine::Animator>();
    // Both models use the same animator controller, so every parameter of the old animator has a
    // counterpart of the same name and type in the new one.
    animator->set_runtimeAnimatorController(hero.animatorController);
    // Handing over the renderer is the whole swap: the controller finds the animator that belongs
    // to it and copies the parameter values at once, before any frame runs.
    hero.controller->set_Renderer(model->AddComponent<engine::SkinnedMeshRenderer>());
    ASSERT_EQ(hero.animator(), animator);
    EXPECT_EQ(hero.controller->characters(), model->transform());
    EXPECT_FLOAT_EQ(animator->GetFloat("Velocity"), 2.5f);
    EXPECT_TRUE(animator->GetBool("Grounded"));
}

TEST(AnimationAbilityTest, DeadIsClearedAtCreationAndSetOnDeath) {
    CharacterWorld world;
    Animated hero = BeginAnimated(world, kAllParameters);
    hero.abilities->AddComponent<game::BaseAnimationsAbility>();
    CharacterWorld::Finish(hero.controller);
    // Set by hand so that clearing it can be observed. The first ability leaves the flag alone
    // now, since it clears it only when created.
    hero.animator()->SetBool("Dead", true);
    // A second ability created now clears it again.
    auto* second = hero.abilities->AddComponent<game::BaseAnimationsAbility>();
    EXPECT_FALSE(hero.animator()->GetBool("Dead"));
    hero.controller->Death();
    EXPECT_TRUE(hero.animator()->GetBool("Dead"));
    // A destroyed ability no longer hears deaths.
    engine::DestroyImmediate(second);
    hero.animator()->SetBool("Dead", false);
    hero.controller->OnDeath.Invoke();
    // The first ability is still listening, and it alone sets the flag this time.
    EXPECT_TRUE(hero.animator()->GetBool("Dead"));
}

TEST(AnimationAbilityTest, MissingParametersAreReportedOnceAndNeverWritten) {
    CharacterWorld world;
    Animated hero = BeginAnimated(world, {{"Grounded", Param::Bool}, {"Other", Param::Float}});
    auto* ability = hero.abilities->AddComponent<game::BaseAnimationsAbility>();
    CharacterWorld::Finish(hero.controller);
    // Several frames are stepped so that a message written in each update would show up three
    // times in the list.
    world.engine.StepFrames(3);
    std::vector<std::string> infos;
    // The log also holds other entries, so only the messages about missing parameters are picked
    // out, in the order they were written.
    for (const auto& entry : world.engine.log().Entries())
        if (entry.level == engine::LogLevel::Info && entry.message.find("animator doesn't have") != std::string::npos)
            infos.push_back(entry.message);
    // Velocity is reported as a float and Dead as a bool. Grounded exists and isn't mentioned, and
    // the extra parameter Other plays no part.
    EXPECT_EQ(infos,
              (std::vector<std::string>{"Abilities (GameObject) animator doesn't have 'Velocity' float parameter",
                                        "Abilities (GameObject) animator doesn't have 'Dead' bool parameter"}))
        << "the text form of the ability's object";
    // The ability remembers which parameters exist, and these flags are what keeps it from writing
    // to a missing one.
    EXPECT_FALSE(ability->hasVelocityParameter());
    EXPECT_TRUE(ability->hasGroundedParameter());
    ability->SetBoolActive("Missing");  // silently skipped
    ability->SetBoolActive("Grounded");
    EXPECT_TRUE(hero.animator()->GetBool("Grounded"));
}

TEST(AnimationAbilityTest, StateAnimationSetsFlagsOnEnterAndExitWhilePlaying) {
    CharacterWorld world;
    Animated hero = BeginAnimated(world, {{"Aiming", Param::Bool}, {"Shoot", Param::Trigger}});
    auto* aiming = CharacterWorld::AddState(hero.controller, "Aiming");
    // The ability sits on the state's own object, and that ties its enter and exit entries to this
    // state.
    auto* ability = aiming->gameObject()->AddComponent<game::BaseStateAnimationsAbility>();
    auto boolParameter = [](const char* name, game::BaseStateAnimationsAbility::ActivationType when, bool value) {
        game::BaseStateAnimationsAbility::BoolParameter p;
        p.name = name;
        p.activation = when;
        p.value = value;
        return p;
    };
    using When = game::BaseStateAnimationsAbility::ActivationType;
    // The same parameter is listed twice, switched on at entry and off at exit. The third entry
    // names a parameter that the animator doesn't have, and entering the state must cope with it.
    ability->boolParameters = {boolParameter("Aiming", When::OnStateEnter, true),
                               boolParameter("Aiming", When::OnStateExit, false),
                               boolParameter("Unknown", When::OnStateEnter, true)};
    game::BaseStateAnimationsAbility::TriggerParameter shoot;
    shoot.name = "Shoot";
    shoot.activation = When::OnStateExit;
    ability->triggerParameters = {shoot};
    CharacterWorld::Finish(hero.controller);
    world.engine.StepFrame();

    hero.controller->SetState("Aiming");
    EXPECT_TRUE(hero.animator()->GetBool("Aiming"));
    // A trigger is read like a bool. It is still unset here, because its entry waits for the exit.
    EXPECT_FALSE(hero.animator()->GetBool("Shoot"));
    hero.controller->DisableState("Aiming");
    EXPECT_FALSE(hero.animator()->GetBool("Aiming"));
    // No frame has passed since the exit, so the animator hasn't consumed the trigger yet.
    EXPECT_TRUE(hero.animator()->GetBool("Shoot")) << "the trigger fires on exit";

    // Outside play nothing is written.
    world.gameData->gameState = engine::AssetRegistry::Create<game::TavikGameState>("gameState");
    // Unlike the velocity above, which is also written in a menu, state flags depend on the game
    // state: entering the state again now leaves the flag false.
    world.gameData->gameState->set_value(game::GameState::Menu);
    hero.controller->SetState("Aiming");
    EXPECT_FALSE(hero.animator()->GetBool("Aiming"));
}

// A player character with a progression ability, and optionally a finish trigger.
struct Runner {
    Animated hero;
    game::BaseProgressionAbility* ability = nullptr;
    game::TavikFloat* progression = nullptr;

    // Moves the transform and the rigidbody together, so that the two agree when the next frame
    // runs.
    void MoveTo(Vector3 position) {
        hero.controller->transform()->set_position(position);
        hero.body()->set_position(position);
    }
};

// Sets up a character with a progress variable. The finish is optional: with a null pointer no
// ending trigger is created, and the spline test relies on that to measure along the spline.
Runner MakeRunner(CharacterWorld& world, Vector3 start, const Vector3* finish) {
    if (finish) {
        // The trigger is created before the character, so that the ability can find it when it
        // starts up.
        auto* trigger = engine::GameObject::Create("Finish");
        trigger->transform()->set_position(*finish);
        trigger->AddComponent<game::BaseEndingTrigger>();
    }
    Runner r;
    r.hero = BeginAnimated(world, kAllParameters, start);
    r.progression = engine::AssetRegistry::Create<game::TavikFloat>("progression");
    // A start value other than 0 makes the reset at start-up visible.
    r.progression->set_value(0.7f);
    r.ability = r.hero.abilities->AddComponent<game::BaseProgressionAbility>();
    // Assigned before Finish, because the ability already uses the variable there: it resets it,
    // or logs that it is unset, as the last test shows.
    r.ability->progression = r.progression;
    CharacterWorld::Finish(r.hero.controller);
    return r;
}

TEST(AnimationAbilityTest, ProgressionTowardTheFinishRisesOnly) {
    CharacterWorld world;
    const Vector3 finish{0, 0, 100};
    Runner r = MakeRunner(world, {0, 0, 0}, &finish);
    EXPECT_FLOAT_EQ(r.progression->value(), 0.0f) << "reset at creation";
    // The finish is 100 away along z and level with the start on x, so z is the axis to measure
    // on.
    EXPECT_EQ(r.ability->axisType(), game::BaseProgressionAbility::AxisType::Z);
    r.MoveTo({0, 0, 25});
    world.engine.StepFrame();
    // 25 of 100 units covered gives 0.25.
    EXPECT_NEAR(r.progression->value(), 0.25f, 1e-4f);
    r.MoveTo({0, 0, -10});
    world.engine.StepFrame();
    // Two values are kept apart: levelProgression follows the character, even below 0 when it
    // walks back behind the start, while the shared variable holds on to the highest value
    // reached.
    EXPECT_NEAR(r.ability->levelProgression, -0.1f, 1e-4f) << "unclamped";
    EXPECT_NEAR(r.progression->value(), 0.25f, 1e-4f) << "keeps its maximum";
}

TEST(AnimationAbilityTest, ProgressionMeasuresFromTheStartOnTheAxisItUses) {
    CharacterWorld world;
    const Vector3 finish{110, 0, 5};
    Runner r = MakeRunner(world, {10, 0, 5}, &finish);
    EXPECT_EQ(r.ability->axisType(), game::BaseProgressionAbility::AxisType::X);
    EXPECT_FLOAT_EQ(r.ability->initialPosition(), 10.0f);
    r.MoveTo({35, 0, 5});
    world.engine.StepFrame();
    // Measured from the start, (35 - 10) / (110 - 10) is 0.25. Measured from the origin it would
    // be 35 / 110, about 0.32.
    EXPECT_NEAR(r.progression->value(), 0.25f, 1e-4f);
    // A level start measures again from where the character stands.
    world.gameData->onLevelStart->Dispatch();
    EXPECT_FLOAT_EQ(r.ability->initialPosition(), 35.0f);
}

TEST(AnimationAbilityTest, ProgressionWithTheFinishAtTheStartStaysZero) {
    CharacterWorld world;
    const Vector3 finish{3, 0, 0};
    // Start and finish coincide, so the distance to divide by is 0, and 0 / 0 would put NaN into
    // the shared variable. The ability has to give 0 in that case.
    Runner r = MakeRunner(world, {3, 0, 0}, &finish);
    r.MoveTo({3, 0, 0});
    world.engine.StepFrame();
    EXPECT_FLOAT_EQ(r.ability->levelProgression, 0.0f);
    EXPECT_FALSE(std::isnan(r.progression->value()));
    EXPECT_FLOAT_EQ(r.progression->value(), 0.0f);
}

TEST(AnimationAbilityTest, ProgressionAlongTheSplineTrailsByTwoPercentAFrame) {
    CharacterWorld world;
    world.gameData->gameInstance = std::make_shared<game::GameData::GameInstance>();
    auto* splineObject = engine::GameObject::Create("Level Spline");
    for (int i = 1; i <= 3; ++i) {
        auto* point = engine::GameObject::Create("Point " + std::to_string(i));
        point->transform()->SetParent(splineObject->transform(), false);
        point->transform()->set_localPosition({0, 0, 10.0f * i});
    }
    auto* spline = splineObject->AddComponent<game::Spline>();
    // Called once the three points are in place as children, at z = 10, 20 and 30, since the
    // spline is built from them.
    spline->UpdateSpline();
    world.gameData->gameInstance->levelSpline = spline;
    Runner r = MakeRunner(world, {0, 0, 0}, nullptr);
    world.engine.StepFrame();
    // The jump to the last point lifts the target to about 1 in one go, while the value shown can
    // only creep after it.
    r.MoveTo({0, 0, 30});
    world.engine.StepFrame();
    const float target = spline->GetSplineProgression({0, 0, 30});
    ASSERT_NEAR(target, 1.0f, 1e-3f);
    const float first = r.ability->levelProgression;
    world.engine.StepFrame();
    // Each frame closes 2% of the remaining gap. From 0 the value goes to about 0.02 and then to
    // 0.02 + 0.98 × 0.02, about 0.04, which is why it is still below 0.05 after two frames.
    EXPECT_NEAR(r.ability->levelProgression - first, (target - first) * 0.02f, 1e-5f);
    EXPECT_LT(r.progression->value(), 0.05f);
    EXPECT_FLOAT_EQ(r.progression->value(), r.ability->levelProgression);
}

TEST(AnimationAbilityTest, ProgressionWithoutVariableLogsForThePlayer) {
    CharacterWorld world;
    Animated hero = BeginAnimated(world, kAllParameters);
    // The variable is left unset on purpose. The ability must get through start-up without it and
    // say so in the log, naming its own object.
    hero.abilities->AddComponent<game::BaseProgressionAbility>();
    CharacterWorld::Finish(hero.controller);
    EXPECT_TRUE(world.engine.log().Contains(engine::LogLevel::Info,
                                            "No TavikFloat progression set for Abilities (GameObject)"));
}

}  // namespace

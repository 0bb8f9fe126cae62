/*
 * Runs game::TweenSequence components on real objects and checks how their steps are ordered,
 * restarted, paused, skipped and undone. A test builds an inactive object through MakeSequence,
 * adds steps made by LocalMove or ScaleTo, and only then activates it, since activation is what
 * builds and starts the sequence unless autoPlay is off. Frames last 0.02 s and the steps are
 * linear, so the expected positions follow from simple proportions. The object under test is kept
 * in the fixture, where Position reads it.
 */
#include "core/TavikGameState.h"
#include "feedback/FeedbackTestWorld.h"
#include "feedback/TweenSequence.h"

#include "engine/physics/Rigidbody2D.h"

namespace feedbacktest {
namespace {

using Step = game::TweenSequenceData;

class TweenSequenceTest : public FeedbackWorld {
protected:
    // An inactive object with a sequence, to be configured and then activated.
    game::TweenSequence* MakeSequence(const std::string& name = "Square") {
        object = engine::GameObject::Create(name);
        // Switched off before the component is added, so nothing is built until the test has
        // filled in the steps and options.
        object->SetActive(false);
        auto* sequence = object->AddComponent<game::TweenSequence>();
        // A new sequence comes with one default step that is invalid and logs a warning; clearing
        // it makes the test's own steps start at index 0.
        sequence->tweens.clear();
        return sequence;
    }
    static Step LocalMove(engine::Vector3 to, float duration, bool relative = false) {
        Step step;
        step.isValid = true;
        step.animationType = Step::AnimationType::LocalMove;
        step.targetType = Step::TargetType::Transform;
        step.endValueV3 = to;
        step.duration = duration;
        step.easeType = engine::Ease::Linear;
        step.isRelative = relative;
        return step;
    }
    static Step ScaleTo(float to, float duration) {
        Step step;
        step.isValid = true;
        step.animationType = Step::AnimationType::Scale;
        step.targetType = Step::TargetType::Transform;
        // The goal is one float, not a vector, and this flag is set along with it; a goal of 2
        // takes the x scale from 1 to 2.
        step.optionalBool0 = true;
        step.endValueFloat = to;
        step.duration = duration;
        step.easeType = engine::Ease::Linear;
        return step;
    }
    engine::Vector3 Position() const { return object->transform()->localPosition(); }

    engine::GameObject* object = nullptr;
};

TEST_F(TweenSequenceTest, ANewSequenceWarnsAboutItsDefaultStepAndPlaysEmpty) {
    object = engine::GameObject::Create("Fresh");
    auto* sequence = object->AddComponent<game::TweenSequence>();
    // The two spaces after "Tween" belong to the expected text: the match fails if one is removed.
    EXPECT_TRUE(world.engine.log().Contains(engine::LogLevel::Warning, "Tween  None at index 0 is invalid so ignored"));
    EXPECT_TRUE(sequence->tween.IsActive());
}

TEST_F(TweenSequenceTest, LinkedStepsRunTogetherAndAnEventWaitsItsDelayAfterThem) {
    auto* sequence = MakeSequence();
    sequence->tweens.push_back(LocalMove({1, 0, 0}, 0.2f));
    Step scale = ScaleTo(2, 0.2f);
    // Linked, so it starts with the move before it instead of after it.
    scale.isLinked = true;
    sequence->tweens.push_back(scale);
    Step event;
    event.isValid = true;
    event.animationType = Step::AnimationType::Event;
    event.delay = 0.5f;
    sequence->tweens.push_back(event);
    int called = 0;
    // push_back stored a copy of the step, so the listener goes on the element that the sequence
    // will play.
    sequence->tweens.back().stepEvent.AddListener([&called] { ++called; });
    object->SetActive(true);
    world.engine.StepFrames(5);  // 0.1 s
    // Half of the 0.2 s has passed: x is at 0.5 of 1, and the scale at 1 + 0.5 * (2 - 1) = 1.5.
    // Run one after the other, the scale would still be 1.
    EXPECT_NEAR(Position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(object->transform()->localScale().x, 1.5f, 1e-3f);
    world.engine.StepFrames(28);  // 0.66 s
    EXPECT_EQ(called, 0);
    // The event is due at 0.2 + 0.5 = 0.7 s. 33 frames stop short of it at 0.66 s, and 36 frames
    // pass it at 0.72 s.
    world.engine.StepFrames(3);
    EXPECT_EQ(called, 1);
}

TEST_F(TweenSequenceTest, RestartsAreIgnoredForTheRetriggerDelayAfterEachStart) {
    auto* sequence = MakeSequence();
    sequence->retriggerDelay = 1;
    // 4 units in 2 s is 0.04 a frame, so x is about 1 when the first Restart comes.
    sequence->tweens.push_back(LocalMove({4, 0, 0}, 2));
    object->SetActive(true);
    world.engine.StepFrames(25);  // 0.5 s
    const float reached = Position().x;
    sequence->Restart();
    world.engine.StepFrame();
    EXPECT_GT(Position().x, reached) << "ignored: still going";
    world.engine.StepFrames(30);  // past 1 s
    sequence->Restart();
    world.engine.StepFrame();
    // A real restart leaves one frame of travel, 0.04; had the call been ignored, x would be near
    // 57 * 0.04 = 2.28.
    EXPECT_LT(Position().x, 0.1f);
}

TEST_F(TweenSequenceTest, DisablingPutsTheTargetBackAndEnablingPlaysFromTheStart) {
    auto* sequence = MakeSequence();
    sequence->tweens.push_back(LocalMove({2, 0, 0}, 1));
    object->SetActive(true);
    world.engine.StepFrames(10);
    object->SetActive(false);
    EXPECT_FALSE(sequence->tween.IsActive());
    EXPECT_EQ(Position(), engine::Vector3::zero());
    object->SetActive(true);
    world.engine.StepFrames(25);
    // 0.5 s of a 1 s move to 2 gives 1. Going on from the 0.2 s played before the disable would
    // give 1.4, well outside the tolerance.
    EXPECT_NEAR(Position().x, 1, 0.05f);
}

TEST_F(TweenSequenceTest, ASequenceOfOneGameStatePausesOutsideItAndResumesInIt) {
    auto* state = engine::AssetRegistry::Create<game::TavikGameState>("gameState");
    // The state already matches when the object is activated, so the sequence starts playing
    // straight away.
    state->SetValue(game::GameState::Menu);
    world.gameData->gameState = state;
    auto* sequence = MakeSequence();
    sequence->playOnGameState = true;
    sequence->gameState = game::GameState::Menu;
    sequence->tweens.push_back(LocalMove({2, 0, 0}, 1));
    object->SetActive(true);
    world.engine.StepFrames(10);
    state->SetValue(game::GameState::Playing);
    // Read after the state change, so any movement in the next ten frames counts as a failed
    // pause.
    const float paused = Position().x;
    world.engine.StepFrames(10);
    EXPECT_FLOAT_EQ(Position().x, paused);
    state->SetValue(game::GameState::Menu);
    // About 0.4 was reached before the pause, and five more frames add 0.2, which stays below 1.
    world.engine.StepFrames(5);
    EXPECT_GT(Position().x, paused);
    EXPECT_LT(Position().x, 1) << "resumed, not restarted to its end";
}

TEST_F(TweenSequenceTest, ASkipWhileStoppedEndsTheNextBuildAtOnceAndOnlyThatOne) {
    auto* sequence = MakeSequence();
    sequence->autoPlay = false;
    sequence->tweens.push_back(LocalMove({2, 0, 0}, 1));
    object->SetActive(true);
    world.engine.StepFrame();
    // Nothing is playing yet, so the skip is remembered in skipSequence and used up by the next
    // Restart.
    sequence->Skip();
    sequence->Restart();
    EXPECT_FLOAT_EQ(Position().x, 2);
    EXPECT_FALSE(sequence->skipSequence);
    sequence->Restart();
    // 0.1 s into the move x is about 0.2, which shows that the earlier skip did not carry over to
    // this build.
    world.engine.StepFrames(5);
    EXPECT_LT(Position().x, 1);
    sequence->Skip();
    EXPECT_FLOAT_EQ(Position().x, 2) << "skipped while playing: at its end at once";
}

TEST_F(TweenSequenceTest, TheDestroyEndActionRemovesItsOwnObject) {
    auto* sequence = MakeSequence();
    sequence->endAction = game::TweenSequence::EndActionType::Destroy;
    sequence->tweens.push_back(ScaleTo(0, 0.1f));
    object->SetActive(true);
    // The raw pointer in object cannot tell that its object is gone, while the Ref turns false.
    engine::Ref<engine::GameObject> ref(object);
    world.engine.StepFrames(8);
    EXPECT_FALSE(ref);
}

TEST_F(TweenSequenceTest, ARelativeMoveRebuiltStartsFromTheRestoredPosition) {
    auto* sequence = MakeSequence();
    sequence->autoKill = true;
    sequence->tweens.push_back(LocalMove({1, 0, 0}, 0.1f, true));
    object->SetActive(true);
    for (int run = 0; run < 3; ++run) {
        world.engine.StepFrames(8);
        // Each run goes from 0 to 1. If Play did not put the position back first, the relative
        // moves would add up to 2 and then 3.
        EXPECT_NEAR(Position().x, 1, 1e-3f) << "run " << run;
        sequence->Play();
    }
}


// A 2D body moves in x and y only (z stays) and turns about z to the step's angle, through its
// moves at the physics steps; a step on a toolkit sprite or text mesh adds nothing.
TEST_F(TweenSequenceTest, ABodyOfThePlaneMovesAndTurnsAndToolkitTargetsAddNothing) {
    auto* sequence = MakeSequence();
    // A depth of 5 differs from the step's z of 9, so a move that wrote z would be noticed.
    object->transform()->set_position({0, 0, 5});
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    Step move = LocalMove({3, 4, 9}, 0.2f);
    move.animationType = Step::AnimationType::Move;
    move.targetType = Step::TargetType::Rigidbody2D;
    move.target = body;
    // Copying the move keeps its body, its target type and its 0.2 s, so the two linked steps
    // cover the same span.
    Step turn = move;
    turn.animationType = Step::AnimationType::Rotate;
    turn.endValueFloat = 90;
    turn.isLinked = true;
    // The real steps take indexes 0 and 1, which puts the two toolkit steps at 2 and 3 for the
    // checks at the end.
    sequence->tweens = {move, turn};
    for (Step::TargetType toolkit : {Step::TargetType::ToolkitSprite, Step::TargetType::ToolkitTextMesh}) {
        Step ignored = LocalMove({7, 7, 7}, 0.1f);
        ignored.animationType = Step::AnimationType::Move;
        ignored.targetType = toolkit;
        sequence->tweens.push_back(ignored);
    }
    object->SetActive(true);
    // 0.4 s leaves time for the 0.2 s pair and for two steps of 0.1 s, so a toolkit step that did
    // act would have pulled the body towards 7.
    world.engine.StepFrames(20);
    EXPECT_NEAR(body->position().x, 3, 1e-3f);
    EXPECT_NEAR(body->position().y, 4, 1e-3f);
    EXPECT_FLOAT_EQ(object->transform()->position().z, 5);
    EXPECT_NEAR(body->rotation(), 90, 1e-2f);
    EXPECT_FALSE(sequence->tweens[2].tween.IsActive());
    EXPECT_FALSE(sequence->tweens[3].tween.IsActive());
}

}  // namespace
}  // namespace feedbacktest

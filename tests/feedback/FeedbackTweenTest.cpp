/*
 * Checks the timing and write order of game::FeedbackTween by stepping the engine 0.02 s a frame
 * and reading back one animated value. A test sets fields on the record, then Play hands Execute
 * the rest value 0, a goal, and a reader and writer, and the test steps frames and compares.
 * Writes made inside Execute show before the first step, while tweened ones need frames, so the
 * tests look at both moments.
 */
#include "feedback/FeedbackTestWorld.h"
#include "feedback/FeedbackTween.h"

#include "engine/math/Vector2.h"

namespace feedbacktest {
namespace {

// The animated value: a float with the writes it received.
struct Value {
    float value = 0;
    // Kept in call order, so a test can tell a completed start followed by a snap (1, then 0) from
    // a single jump to 0, which the last value alone would not show.
    std::vector<float> writes;
    // Reader and Writer both capture this, so a Value must stay in place and outlive the animation
    // that uses them.
    std::function<float()> Reader() {
        return [this] { return value; };
    }
    std::function<void(float)> Writer() {
        return [this](float v) {
            value = v;
            writes.push_back(v);
        };
    }
};

class FeedbackTweenTest : public FeedbackWorld {
protected:
    // Without an owner the call falls back to gameData, so repeated plays share the owner and the
    // name "Value" and count as replays.
    void Play(game::FeedbackTween& record, Value& v, float to, const engine::Object* owner = nullptr) {
        record.Execute<float>(0.0f, v.Reader(), to, v.Writer(), "Value", owner ? owner : world.gameData);
    }
    game::FeedbackTween record{"Settings"};
    Value v;
};

TEST_F(FeedbackTweenTest, TheDefaultsJumpToTheTargetAndEaseBackInHalfASecondOfRealTime) {
    Play(record, v, 1);
    EXPECT_FLOAT_EQ(v.value, 1);
    // Real time: a stopped game clock does not hold the animation.
    engine::Time::set_timeScale(0);
    world.engine.StepFrames(13);  // 0.26 s
    // Out-quad at 0.26 / 0.5 = 0.52 has covered 1 - 0.48 * 0.48 = 0.77 of the way back, which
    // leaves about 0.23.
    EXPECT_GT(v.value, 0);
    EXPECT_LT(v.value, 0.5f);  // out-quad: past half-way by the middle
    world.engine.StepFrames(15);
    EXPECT_FLOAT_EQ(v.value, 0);
}

TEST_F(FeedbackTweenTest, AHoldKeepsTheTargetAndAnInstantEndSnapsBack) {
    record.hasDuration = true;
    record.duration = 0.3f;
    record.instantEnd = true;
    Play(record, v, 2);
    world.engine.StepFrames(14);  // 0.28 s
    EXPECT_FLOAT_EQ(v.value, 2);
    // 16 frames make 0.32 s, just past the 0.3 s hold; with an instant end no value between 2 and
    // 0 is expected.
    world.engine.StepFrames(2);
    EXPECT_FLOAT_EQ(v.value, 0);
}

TEST_F(FeedbackTweenTest, ATweenedStartBeginsOnTheNextFrameAndTheEndFollowsIt) {
    record.instantStart = false;
    record.startDuration = 0.2f;
    record.endDuration = 0.2f;
    record.startEase = engine::Ease::Linear;
    Play(record, v, 1);
    EXPECT_FLOAT_EQ(v.value, 0);
    // A linear start of 0.2 s gains 0.02 / 0.2 = 0.1 a frame, so five frames reach 0.5.
    world.engine.StepFrame();
    EXPECT_NEAR(v.value, 0.1f, 1e-4f) << "one frame of the start tween";
    world.engine.StepFrames(4);
    EXPECT_NEAR(v.value, 0.5f, 1e-4f);
    // 30 frames in all, 0.6 s, outlast the 0.2 s up and the 0.2 s down.
    world.engine.StepFrames(25);
    EXPECT_FLOAT_EQ(v.value, 0);
}

TEST_F(FeedbackTweenTest, AGameTimeAnimationWaitsWhileTimeIsStopped) {
    record.timeScaleIndependent = false;
    record.instantStart = false;
    engine::Time::set_timeScale(0);
    Play(record, v, 1);
    world.engine.StepFrames(50);
    EXPECT_FLOAT_EQ(v.value, 0);
    engine::Time::set_timeScale(1);
    world.engine.StepFrames(60);
    EXPECT_FLOAT_EQ(v.value, 0);
    // The value was 0 before the animation as well, so only the recorded peak of 1 proves that it
    // ran.
    EXPECT_FLOAT_EQ(*std::max_element(v.writes.begin(), v.writes.end()), 1);
}

TEST_F(FeedbackTweenTest, ReplayingDuringTheStartCompletesItThenSnapsToRestBeforeStartingAgain) {
    record.instantStart = false;
    record.startEase = engine::Ease::Linear;
    Play(record, v, 1);
    world.engine.StepFrames(6);
    ASSERT_GT(v.value, 0);
    ASSERT_LT(v.value, 1);
    // Drops the writes of the first play, so index 0 is the first write made inside the second
    // Execute.
    v.writes.clear();
    Play(record, v, 1);
    ASSERT_GE(v.writes.size(), 2u);
    EXPECT_FLOAT_EQ(v.writes[0], 1);  // the running start tween completed
    EXPECT_FLOAT_EQ(v.writes[1], 0);  // then the snap to rest
}

TEST_F(FeedbackTweenTest, WithoutResetOnPlayTheNewStartGoesOnFromWhereTheOldOneStopped) {
    record.instantStart = false;
    record.resetOnPlay = false;
    record.startEase = engine::Ease::Linear;
    Play(record, v, 1);
    world.engine.StepFrames(6);
    float reached = v.value;
    v.writes.clear();
    Play(record, v, 1);
    world.engine.StepFrames(2);
    ASSERT_FALSE(v.writes.empty());
    // A snap to rest would put 0 at the front, below the value already reached.
    EXPECT_GE(v.writes.front(), reached);
}

TEST_F(FeedbackTweenTest, ResetValuesBringsTheValueToRestWithNoEndPhase) {
    record.resetValues = true;
    // Starts away from both rest (0) and goal (1), so the single write of 0 can only be the reset.
    v.value = 5;
    Play(record, v, 1);
    EXPECT_EQ(v.writes, std::vector<float>({0}));  // no snap first, just the reset
    world.engine.StepFrames(40);
    EXPECT_EQ(v.writes, std::vector<float>({0}));
}

TEST_F(FeedbackTweenTest, AnotherOwnerLeavesTheEarlierAnimationRunning) {
    engine::GameObject* other = engine::GameObject::Create("OtherCamera");
    record.hasDuration = true;
    record.duration = 1;
    record.instantEnd = true;
    Play(record, v, 1);
    Value second;
    record.Execute<float>(0.0f, second.Reader(), 3.0f, second.Writer(), "Value", other);
    // Both plays use the name "Value", so the owner is what keeps the second from replacing the
    // first.
    EXPECT_TRUE(engine::Routines::IsRunning(record.routines().at("Value").routine));
    // 55 frames are 1.1 s, past the 1 s hold of both animations.
    world.engine.StepFrames(55);
    EXPECT_FLOAT_EQ(v.value, 0) << "the first animation still ran its end";
    EXPECT_FLOAT_EQ(second.value, 0);
}

TEST_F(FeedbackTweenTest, TwoVectorsChangeOnlyThroughTheInstantSteps) {
    record.instantStart = false;
    // Begins off the rest value, so that the snap inside Execute is visible.
    engine::Vector2 value{4, 4};
    auto reader = [&value] { return value; };
    auto writer = [&value](engine::Vector2 next) { value = next; };
    record.Execute<engine::Vector2>({0, 0}, reader, {1, 1}, writer, "Center", world.gameData);
    EXPECT_EQ(value, engine::Vector2(0, 0));  // the snap of a new play
    world.engine.StepFrames(60);
    EXPECT_EQ(value, engine::Vector2(0, 0));
}

}  // namespace
}  // namespace feedbacktest

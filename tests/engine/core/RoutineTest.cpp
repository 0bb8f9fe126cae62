/*
 * Checks how coroutines started on a behaviour are resumed, stopped and destroyed as frames are
 * stepped by hand. Each test builds its own TestEngine, starts routines on a host object and reads
 * results through pointers to its own locals, which the coroutine bodies write. StartRoutine runs
 * a body up to its first unfinished wait, so the counts include one step before any frame. The
 * parameterised suite measures in frames how long each kind of wait lasts, and the other tests
 * cover nesting, host lifetime, operations and exceptions.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Host : Behaviour {};

Host* MakeHost() { return GameObject::Create("host")->AddComponent<Host>(); }

Routine CountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame();
    }
}

TEST(RoutineTest, FirstStepRunsSynchronouslyThenOncePerFrame) {
    engine::testing::TestEngine engine;
    int count = 0;
    auto handle = MakeHost()->StartRoutine(CountFrames(&count));
    EXPECT_EQ(count, 1);
    engine.StepFrames(3);
    // One step from StartRoutine plus three frames makes 4. The frame after Stop must leave it
    // there.
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(Routines::IsRunning(handle));
    Routines::Stop(handle);
    engine.StepFrame();
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(Routines::IsRunning(handle));
}

Routine WaitThenMark(WaitAwaiter wait, bool* done) {
    // The wait is a by-value parameter, so it lives in the coroutine's own frame and is moved into
    // the co_await from there.
    co_await std::move(wait);
    *done = true;
}

struct WaitCase {
    const char* name;
    // A factory rather than a ready wait: the test calls it after the engine exists and the time
    // scale is set.
    std::function<WaitAwaiter()> make;
    float timeScale;
    int framesBeforeDone;  // -1: never within 200 frames
};

class RoutineWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesAfterExpectedFrames) {
    const WaitCase& c = GetParam();
    engine::testing::TestEngine engine;  // 0.02 s frames
    Time::set_timeScale(c.timeScale);
    bool done = false;
    MakeHost()->StartRoutine(WaitThenMark(c.make(), &done));
    int frames = 0;
    // Since done is tested before each step, frames ends as the number of the step that finished
    // the wait, and a wait that ended inside StartRoutine would give 0. The cap of 200 ends the
    // loop for waits that must not finish.
    while (!done && frames < 200) {
        engine.StepFrame();
        ++frames;
    }
    if (c.framesBeforeDone < 0)
        EXPECT_FALSE(done);
    else
        EXPECT_EQ(frames, c.framesBeforeDone);
}

// With 0.02 s frames, 0.1 s takes 5 frames. At half scale a frame adds only 0.01 s of game time,
// so it takes 10. At scale zero game time and physics steps stand still and those waits never end,
// while the real-time wait still takes 5.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(WaitCase{"next_frame", [] { return NextFrame(); }, 1, 1},
                      WaitCase{"frames_3", [] { return Frames(3); }, 1, 3},
                      WaitCase{"seconds_0_1", [] { return Seconds(0.1f); }, 1, 5},
                      WaitCase{"seconds_half_scale", [] { return Seconds(0.1f); }, 0.5f, 10},
                      WaitCase{"seconds_zero_scale", [] { return Seconds(0.1f); }, 0, -1},
                      WaitCase{"real_seconds_zero_scale", [] { return RealSeconds(0.1f); }, 0, 5},
                      WaitCase{"end_of_frame", [] { return EndOfFrame(); }, 1, 1},
                      WaitCase{"physics_step", [] { return NextPhysicsStep(); }, 1, 1},
                      WaitCase{"physics_step_zero_scale", [] { return NextPhysicsStep(); }, 0, -1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct Order : Behaviour {
    // Must be set before the first frame is stepped, because both callbacks use it without a null
    // check.
    std::vector<std::string>* log = nullptr;
    void OnFrame() override { log->push_back("frame"); }
    void OnPhysicsStep() override { log->push_back("physics"); }
};

Routine Phases(std::vector<std::string>* log) {
    co_await NextPhysicsStep();
    log->push_back("after-physics-step");
    co_await EndOfFrame();
    log->push_back("end-of-frame");
    co_await NextFrame();
    log->push_back("after-frame");
}

TEST(RoutineTest, WaitsResumeAtTheirPlaceInTheFrame) {
    engine::testing::TestEngine engine;
    std::vector<std::string> log;
    auto* order = GameObject::Create("o")->AddComponent<Order>();
    order->log = &log;
    // A frame is run before the routine starts and its entries are thrown away, so the log
    // compared below covers exactly two frames.
    engine.StepFrame();
    log.clear();
    order->StartRoutine(Phases(&log));
    engine.StepFrame();
    engine.StepFrame();
    // In the first frame the routine resumes after OnPhysicsStep and again after OnFrame, at the
    // end of the frame. The NextFrame wait begun there cannot end in the same frame, so it resumes
    // after the second frame's OnFrame.
    EXPECT_EQ(log, (std::vector<std::string>{"physics", "after-physics-step", "frame", "end-of-frame", "physics",
                                             "frame", "after-frame"}));
}

Routine UntilFlag(bool* flag, bool* done) {
    // The lambda copies the pointer, not the flag, so each check sees the caller's current value.
    co_await Until([flag] { return *flag; });
    *done = true;
}

Routine Inner(std::vector<std::string>* log, std::string label) {
    log->push_back(label + "-start");
    co_await Frames(2);
    log->push_back(label + "-end");
}

Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer-start");
    // Awaiting a routine starts it within the current step: "inner-start" is logged before
    // StartRoutine returns.
    co_await Inner(log, "inner");
    log->push_back("outer-after-inner");
    co_await Inner(log, "second");
    log->push_back("outer-end");
}

Routine Immediate(int* value) {
    *value += 1;
    // The body never waits; co_return is what makes this function a coroutine.
    co_return;
}

Routine OuterImmediate(int* value) {
    co_await Immediate(value);
    *value += 10;
}

TEST(RoutineTest, ConditionAndNestedRoutines) {
    engine::testing::TestEngine engine;
    auto* host = MakeHost();
    bool flag = false, done = false;
    host->StartRoutine(UntilFlag(&flag, &done));
    engine.StepFrames(5);
    EXPECT_FALSE(done);
    // Five frames with a false condition have changed nothing; the first frame stepped after the
    // flag turns true must finish the routine.
    flag = true;
    engine.StepFrame();
    EXPECT_TRUE(done);

    std::vector<std::string> log;
    host->StartRoutine(Outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner-start"}));
    // Two frames end the first child, and the caller starts the second in that same step, so two
    // more frames finish everything. No frame is lost between the children.
    engine.StepFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-after-inner",
                                             "second-start", "second-end", "outer-end"}));

    int value = 0;
    // The child adds 1 and the caller adds 10, both inside StartRoutine, as no frame is stepped
    // before the check.
    host->StartRoutine(OuterImmediate(&value));
    EXPECT_EQ(value, 11) << "a child that ends in its first step lets the caller go on at once";
}

// Counts destructor runs. A copy would be counted as well, so the routine holds its one Tracker
// through a shared_ptr.
struct Tracker {
    explicit Tracker(int* counter) : destroyed(counter) {}
    ~Tracker() { ++*destroyed; }
    int* destroyed;
};

Routine HoldsLocal(int* destroyed, int* steps) {
    auto local = std::make_shared<Tracker>(destroyed);
    std::string text = "a string local that must be destroyed once";
    for (;;) {
        ++*steps;
        co_await NextFrame();
    }
}

TEST(RoutineTest, RoutinesEndWithTheirHost) {
    engine::testing::TestEngine engine;
    int destroyed = 0, steps = 0;
    auto* host = MakeHost();
    host->StartRoutine(HoldsLocal(&destroyed, &steps));
    engine.StepFrame();
    host->gameObject()->SetActive(false);
    EXPECT_EQ(destroyed, 1) << "deactivation stops the routine and destroys its locals";
    host->gameObject()->SetActive(true);
    engine.StepFrames(2);
    // One step at the start and one frame make 2. Activating the object again does not bring the
    // stopped routine back.
    EXPECT_EQ(steps, 2);

    auto* second = MakeHost();
    second->StartRoutine(HoldsLocal(&destroyed, &steps));
    // Destroy takes effect at the end of the frame, so after the step at the start (3) the routine
    // gets one more (4) before its locals go.
    Destroy(second->gameObject());
    engine.StepFrames(2);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(steps, 4) << "it runs until the end of the frame that destroys its host";

    auto* inactive = MakeHost();
    inactive->gameObject()->SetActive(false);
    // Calling HoldsLocal only creates the coroutine. The count can stay at 4 only because its body
    // waits for StartRoutine to accept it.
    EXPECT_FALSE(inactive->StartRoutine(HoldsLocal(&destroyed, &steps)).IsValid());
    EXPECT_EQ(steps, 4) << "a routine refused by an inactive host never runs";
}

Routine WaitOperation(std::shared_ptr<AsyncOperation> op, bool* done) {
    // The shared_ptr parameter is kept in the coroutine's frame, so the operation lives at least
    // as long as the wait on it.
    co_await WaitFor(op);
    *done = true;
}

TEST(RoutineTest, WaitsOnAnAsynchronousOperation) {
    engine::testing::TestEngine engine;
    auto op = std::make_shared<AsyncOperation>();
    bool done = false;
    MakeHost()->StartRoutine(WaitOperation(op, &done));
    engine.StepFrames(3);
    EXPECT_FALSE(done);
    op->Complete();
    engine.StepFrame();
    EXPECT_TRUE(done);
}

Routine Throws() {
    // Waiting first makes the exception rise while the engine resumes routines, not inside
    // StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("boom");
}

TEST(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    engine::testing::TestEngine engine;
    int count = 0;
    auto* host = MakeHost();
    host->StartRoutine(Throws());
    host->StartRoutine(CountFrames(&count));
    engine.StepFrames(2);
    // One step at the start plus two frames. The throw comes in the first of those frames and must
    // disturb neither that frame's count nor the next.
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "boom"));
}

}  // namespace

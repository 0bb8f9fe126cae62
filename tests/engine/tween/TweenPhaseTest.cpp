/*
 * Checks where in a frame normal, Late and Fixed tweens step relative to component callbacks, and
 * which time step drives Fixed ones. Writer and the tweens' OnUpdate callbacks append to one
 * shared list, so its order is the order of the phases.
 */
#include "TweenFixture.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace tween_test {
namespace {

using TweenPhase = TweenFixture;

// Both pointers must be set before the first frame, because OnFrame uses them without a check.
struct Writer : Behaviour {
    std::vector<std::string>* calls = nullptr;
    float* value = nullptr;
    void OnFrame() override {
        calls->push_back("OnFrame");
        *value = 100;
    }
    void OnLateFrame() override { calls->push_back("OnLateFrame"); }
};

TEST_F(TweenPhase, EachPhaseStepsAtItsPlaceInTheFrame) {
    Writer* writer = GameObject::Create("writer")->AddComponent<Writer>();
    writer->calls = &calls;
    writer->value = &value;
    float normal = 0, fixed = 0;
    Tweens::To<float>([&] { return normal; }, [&](float v) { normal = v; }, 1, 1).OnUpdate(Record("normal"));
    Tweens::To<float>([&] { return fixed; }, [&](float v) { fixed = v; }, 1, 1)
        .SetUpdate(TweenUpdateType::Fixed)
        .OnUpdate(Record("fixed"));
    // The late tween starts in the same frame, after OnFrame's write: it starts from 100.
    Tween late = FloatTo(0, 1).SetEase(Ease::Linear).SetUpdate(TweenUpdateType::Late).OnUpdate(Record("late"));
    engine.StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "OnFrame", "normal", "OnLateFrame", "late"}));
    // One 0.02 s step of a 1 s tween from 100 to 0 gives 98. Goto then writes 50 without a frame.
    EXPECT_NEAR(value, 98, 1e-3f);
    late.Goto(0.5f);
    EXPECT_NEAR(value, 50, 1e-3f);
}

TEST_F(TweenPhase, FixedTweensStepByTheFixedStep) {
    engine.set_frameTime(0.05f);  // two physics steps most frames
    FloatTo(1, 1).SetEase(Ease::Linear).SetUpdate(TweenUpdateType::Fixed);
    engine.StepFrames(4);  // 0.2 s: ten fixed steps of 0.02 s
    EXPECT_NEAR(value, 0.2f, 1e-3f);
}

}  // namespace
}  // namespace tween_test

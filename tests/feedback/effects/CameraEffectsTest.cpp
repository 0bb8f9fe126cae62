/*
 * Plays field of view, screenshake and slow motion feedbacks against a camera rig with two virtual
 * cameras and checks that each effect appears and goes away. A test adds an entry to a named
 * feedback, adjusts its settings, executes it by name and steps frames of 0.02 s. The three effect
 * managers hold static state, and slow motion also changes the global physics step, so the fixture
 * resets them around every test. Follow, at 60 degrees, is the active camera when a test begins.
 */
#include "characters/camera/BaseCameraManager.h"
#include "characters/camera/BaseVirtualCamera.h"
#include "feedback/CameraRigTestUtil.h"
#include "feedback/FeedbackTestWorld.h"
#include "feedback/effects/FOVData.h"
#include "feedback/effects/FOVManager.h"
#include "feedback/effects/ScreenshakeData.h"
#include "feedback/effects/ScreenshakeManager.h"
#include "feedback/effects/SlowMotionData.h"
#include "feedback/effects/SlowMotionManager.h"

#include "engine/tween/Tweens.h"

namespace feedbacktest {
namespace {

class CameraEffectsTest : public FeedbackWorld {
protected:
    CameraEffectsTest() {
        // The managers are reset before the rig is built, so no reference camera or running effect
        // from an earlier test is carried in.
        game::FOVManager::ResetForTests();
        game::ScreenshakeManager::ResetForTests();
        game::SlowMotionManager::ResetForTests();
        auto* root = CameraRig("Camera Manager", 60);
        manager = root->AddComponent<game::BaseCameraManager>();
        // Activated only after its manager component is in place; the virtual cameras below follow
        // the same order.
        root->SetActive(true);
        first = AddVirtualCamera("Follow", 60);
        second = AddVirtualCamera("Result", 50);
        manager->SetActiveCamera("Follow", true);
        world.gameData->screenshakeEnabled = MakeSwitch("screenshakeEnabled", true);
    }
    ~CameraEffectsTest() override {
        game::FOVManager::ResetForTests();
        game::ScreenshakeManager::ResetForTests();
        game::SlowMotionManager::ResetForTests();
        // A test may end with time still slowed, and the changed physics step would otherwise pass
        // to the next test.
        engine::Time::set_fixedDeltaTime(0.02f);
    }
    game::BaseVirtualCamera* AddVirtualCamera(const std::string& name, float fov) {
        // The object gets the longer name, but SetActiveCamera is called with the short one, such
        // as "Follow".
        auto* root = CameraRig(name + " Virtual Camera", fov);
        auto* camera = root->AddComponent<game::BaseVirtualCamera>();
        // With no target to follow, nothing else moves the camera while an effect is measured.
        camera->targetType = game::BaseVirtualCamera::TargetType::None;
        root->SetActive(true);
        return camera;
    }

    game::BaseCameraManager* manager = nullptr;
    game::BaseVirtualCamera* first = nullptr;
    game::BaseVirtualCamera* second = nullptr;
};

TEST_F(CameraEffectsTest, ARelativeFieldOfViewAimsFromTheReferenceTakenWithTheCamera) {
    auto& entry = AddFeedback("Zoom")->Add<game::FOVData>();
    entry.isRelative = true;
    entry.localSettings->hasDuration = true;
    entry.localSettings->duration = 1;
    game::Feedback::Execute("Zoom");
    world.engine.StepFrame();
    // Relative means added to the reference: 60 plus the entry's default of 10.
    EXPECT_FLOAT_EQ(first->Camera()->fieldOfView, 70);
    game::Feedback::Execute("Zoom");
    world.engine.StepFrame();
    EXPECT_FLOAT_EQ(first->Camera()->fieldOfView, 70) << "not 80: the reference stays 60";
    // 1.6 s covers the 1 s hold and the end, after which the view is back at the reference.
    world.engine.StepFrames(80);
    EXPECT_FLOAT_EQ(first->Camera()->fieldOfView, 60);

    // An instant switch keeps the camera and the reference; a blended one takes the new camera's.
    manager->SetActiveCamera("Result", true);
    EXPECT_EQ(game::FOVManager::camera(), first->Camera());
    EXPECT_FLOAT_EQ(game::FOVManager::initialFOV(), 60);
    // Returns to Follow first, so that the next call is a real change of camera, this time
    // blended.
    manager->SetActiveCamera("Follow", true);
    manager->SetActiveCamera("Result");
    EXPECT_EQ(game::FOVManager::camera(), second->Camera());
    EXPECT_FLOAT_EQ(game::FOVManager::initialFOV(), 50);
}

TEST_F(CameraEffectsTest, TheSameFieldServesAnOrthographicCamera) {
    first->Camera()->orthographic = true;
    first->Camera()->orthographicSize = 5;
    auto& entry = AddFeedback("Zoom")->Add<game::FOVData>();
    entry.FOV = 40;
    // Without an end phase the new value stays, and the check does not race against a return.
    entry.localSettings->hasEnd = false;
    game::Feedback::Execute("Zoom");
    world.engine.StepFrame();
    // 40 is written to the orthographic size as it stands, and the perspective angle keeps its 60.
    EXPECT_FLOAT_EQ(first->Camera()->orthographicSize, 40);
    EXPECT_FLOAT_EQ(first->Camera()->fieldOfView, 60);
}

TEST_F(CameraEffectsTest, APunchCompletesARunningShakeAndTheRigReturnsToRest) {
    engine::Transform* shake = manager->Shake();
    AddFeedback("Shake")->Add<game::ScreenshakeData>().duration = 1;
    auto& punch = AddFeedback("Punch")->Add<game::ScreenshakeData>();
    punch.shakeType = game::ScreenshakeData::ShakeType::Punch;
    punch.strength = {0, 2, 0};
    punch.duration = 0.2f;
    game::Feedback::Execute("Shake");
    world.engine.StepFrames(5);
    // Confirms that the rig is off its rest position, so the punch really does arrive in the
    // middle of the 1 s shake.
    EXPECT_GT(shake->localPosition().magnitude(), 0);
    game::Feedback::Execute("Punch");
    world.engine.StepFrame();
    // The punch runs under the manager's shared tween id, which is how it can be found here.
    EXPECT_TRUE(engine::Tweens::IsTweening(engine::TweenId(game::ScreenshakeManager::TweenId)));
    world.engine.StepFrames(60);
    // 1.2 s is far longer than the 0.2 s punch, so any offset left now would be permanent.
    EXPECT_LT(shake->localPosition().magnitude(), 1e-4f);
    EXPECT_FALSE(engine::Tweens::IsTweening(shake));
}

TEST_F(CameraEffectsTest, WithTheShakeSwitchOffNothingMoves) {
    world.gameData->screenshakeEnabled->SetValue(false);
    AddFeedback("Shake")->Add<game::ScreenshakeData>();
    game::Feedback::Execute("Shake");
    world.engine.StepFrames(5);
    // Compared exactly with zero, since even a tiny shake would mean that the switch was ignored.
    EXPECT_EQ(manager->Shake()->localPosition(), engine::Vector3::zero());
}

TEST_F(CameraEffectsTest, SlowMotionScalesThePhysicsStepWithTimeAndComesBack) {
    auto& entry = AddFeedback("Time_Stop")->Add<game::SlowMotionData>();
    entry.localSettings->hasDuration = true;
    entry.localSettings->duration = 0.2f;
    entry.localSettings->instantEnd = true;
    game::Feedback::Execute("Time_Stop");
    world.engine.StepFrame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    // The step shrinks with time, 0.02 * 0.1 = 0.002, so physics keeps the same number of steps
    // for each real second.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.002f);
    // 13 frames are 0.26 s of real time but only about 0.026 s of slowed time, so the 0.2 s hold
    // must be counted in real time.
    world.engine.StepFrames(12);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(CameraEffectsTest, StoppedTimeKeepsAUsablePhysicsStep) {
    auto& entry = AddFeedback("Time_Stop")->Add<game::SlowMotionData>();
    entry.timeScale = 0;
    entry.localSettings->hasEnd = false;
    game::Feedback::Execute("Time_Stop");
    world.engine.StepFrame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // Plain scaling would give 0.02 * 0 = 0, and a step of zero could never move physics time
    // forward.
    EXPECT_GT(engine::Time::fixedDeltaTime(), 0);
    // Runs a few more frames with time stopped, to show that the loop still gets through them.
    world.engine.StepFrames(3);
}

}  // namespace
}  // namespace feedbacktest

/*
 * Plays post-processing entries against a volume on the main camera and reads the results from the
 * volume's live profile. A parameter takes part when the entry Adds its name: it jumps to the
 * entry's value within a frame, after which an intensity eases back while a centre stays put. The
 * shared profile must keep its authored values throughout. PostProcessManager is static, so the
 * fixture resets it before and after a test.
 */
#include "feedback/FeedbackTestWorld.h"
#include "feedback/effects/PostProcessEffects.h"
#include "feedback/effects/PostProcessManager.h"

namespace feedbacktest {
namespace {

class PostProcessTest : public FeedbackWorld {
protected:
    PostProcessTest() {
        game::PostProcessManager::ResetForTests();
        volume = AddVolumeCamera();
    }
    // Resetting on the way out as well keeps this world's volume from being carried into whatever
    // test runs next.
    ~PostProcessTest() override { game::PostProcessManager::ResetForTests(); }

    engine::Volume* AddVolumeCamera() {
        auto* found = AddMainCamera()->gameObject()->AddComponent<engine::Volume>();
        found->sharedProfile = std::make_shared<engine::VolumeProfile>();
        // A rest value unlike the 9 the first test puts in its entry, so an untouched threshold
        // can be told from a written one.
        found->sharedProfile->Add<engine::Bloom>()->threshold.set_value(1.5f);
        found->sharedProfile->Add<engine::Vignette>();
        return found;
    }
    template <class C>
    C* Live() const {
        // Reads profile(), the instance that plays write to, not sharedProfile. It goes through
        // the volume member on each call, so it follows a volume that a test has replaced.
        return volume->profile()->Get<C>();
    }

    engine::Volume* volume = nullptr;
};

TEST_F(PostProcessTest, ASwitchedOnParameterJumpsAndEasesBackWhileTheEffectIsOverridden) {
    auto& bloom = AddFeedback("Hit")->Add<game::BloomData>();
    bloom.dirtIntensity = 5;
    // Set but never Added, so this value must have no effect.
    bloom.threshold = 9;
    bloom.Add("dirtIntensity", true);
    game::Feedback::Execute("Hit");
    world.engine.StepFrame();
    engine::Bloom* live = Live<engine::Bloom>();
    EXPECT_FLOAT_EQ(live->dirtIntensity.value(), 5);
    EXPECT_FLOAT_EQ(live->threshold.value(), 1.5f) << "not switched on: left alone";
    // Override is switched on for these five parameters, even those not Added. Threshold is
    // therefore overridden with its own 1.5.
    for (bool overridden : {live->threshold.overrideState, live->intensity.overrideState, live->scatter.overrideState,
                            live->dirtIntensity.overrideState, live->tint.overrideState})
        EXPECT_TRUE(overridden);
    world.engine.StepFrames(10);
    // Ten frames are partway through the return, so the value lies strictly between target and
    // rest.
    EXPECT_GT(live->dirtIntensity.value(), 0);
    EXPECT_LT(live->dirtIntensity.value(), 5);

    // Played again during the return: snapped to rest, then at the target again.
    game::Feedback::Execute("Hit");
    world.engine.StepFrame();
    EXPECT_FLOAT_EQ(live->dirtIntensity.value(), 5);
    world.engine.StepFrames(30);
    // Had the second play taken the half-returned value as its rest value, the intensity would
    // settle above 0 here.
    EXPECT_FLOAT_EQ(live->dirtIntensity.value(), 0);
    EXPECT_FLOAT_EQ(volume->sharedProfile->Get<engine::Bloom>()->dirtIntensity.value(), 0);
    EXPECT_FALSE(volume->sharedProfile->Get<engine::Bloom>()->dirtIntensity.overrideState) << "the shared profile is left alone";
}

TEST_F(PostProcessTest, ACentreJumpsAndStaysWhileTheIntensityComesBack) {
    auto& vignette = AddFeedback("Victory")->Add<game::VignetteData>();
    vignette.center = {0.3f, 0.7f};
    vignette.intensity = 0.8f;
    vignette.Add("center", true);
    vignette.Add("intensity", true);
    game::Feedback::Execute("Victory");
    world.engine.StepFrames(40);
    engine::Vignette* live = Live<engine::Vignette>();
    EXPECT_EQ(live->center.value(), engine::Vector2(0.3f, 0.7f));
    EXPECT_FLOAT_EQ(live->intensity.value(), 0);
}

TEST_F(PostProcessTest, AResetEntryBringsEveryParameterBackToRest) {
    auto& vignette = AddFeedback("Victory")->Add<game::VignetteData>();
    vignette.center = {0.3f, 0.7f};
    vignette.Add("center", true);
    auto& reset = AddFeedback("Victory_Reset")->Add<game::VignetteData>();
    // This entry Adds no parameter names; resetValues alone must bring back the centre that the
    // other entry moved.
    reset.localSettings->resetValues = true;
    game::Feedback::Execute("Victory");
    world.engine.StepFrame();
    game::Feedback::Execute("Victory_Reset");
    world.engine.StepFrame();
    // (0.5, 0.5) is the centre's rest value, as the fixture adds the Vignette without changing it.
    EXPECT_EQ(Live<engine::Vignette>()->center.value(), engine::Vector2(0.5f, 0.5f));
}

TEST_F(PostProcessTest, MissingEffectsAreAddedAtTheFirstPlay) {
    AddFeedback("Hit")->Add<game::ChromaticAberrationData>();
    game::Feedback::Execute("Hit");
    world.engine.StepFrame();
    // The entry played is chromatic aberration, yet lens distortion appears: the first play fills
    // in effects beyond its own, and only in the live profile.
    EXPECT_TRUE(volume->profile()->Has<engine::LensDistortion>());
    EXPECT_FALSE(volume->sharedProfile->Has<engine::LensDistortion>());
}

TEST_F(PostProcessTest, AVolumeReplacedWithItsCameraIsFoundAgain) {
    auto& bloom = AddFeedback("Hit")->Add<game::BloomData>();
    bloom.intensity = 2;
    bloom.Add("intensity", true);
    bloom.localSettings->hasEnd = false;
    game::Feedback::Execute("Hit");
    world.engine.StepFrame();
    engine::Destroy(volume->gameObject());
    // Lets the destruction take effect before a new camera is added, so that the old volume is
    // gone when the next play looks for one.
    world.engine.StepFrame();
    volume = AddVolumeCamera();
    game::Feedback::Execute("Hit");
    world.engine.StepFrame();
    // The value must arrive on the new camera's volume, which requires the manager to drop its
    // hold on the destroyed one.
    EXPECT_FLOAT_EQ(Live<engine::Bloom>()->intensity.value(), 2);
}

}  // namespace
}  // namespace feedbacktest

/*
 * Covers post-processing volumes and the pipeline settings. Effects live in a VolumeProfile, whose
 * parameters pair a value with an override flag; VolumeManager::Evaluate blends the profiles of
 * the volumes in the scene into one result. The last test checks that the pipeline settings clamp
 * their input and start afresh with a new engine.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Bloom.h"
#include "engine/render/LensDistortion.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/Vignette.h"
#include "engine/render/Volume.h"
#include "engine/render/VolumeManager.h"
#include "engine/render/VolumeProfile.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(VolumeTest, ParametersCarryValuesOverrideFlagsAndLimits) {
    engine::testing::TestEngine engine;
    auto shared = std::make_shared<VolumeProfile>();
    shared->name = "Post";
    Bloom* bloom = shared->Add<Bloom>();
    EXPECT_FALSE(bloom->AnyPropertiesIsOverridden());
    EXPECT_FLOAT_EQ(bloom->threshold.value(), 0.9f);
    bloom->scatter.set_value(3.0f);  // clamped to the pipeline's limit
    EXPECT_FLOAT_EQ(bloom->scatter.value(), 1.0f);
    // Override stores the value and raises the flag of this one parameter; its neighbour intensity
    // stays off.
    bloom->dirtIntensity.Override(5.0f);
    EXPECT_TRUE(bloom->dirtIntensity.overrideState);
    EXPECT_FALSE(bloom->intensity.overrideState);
    EXPECT_EQ(shared->Add<Bloom>(), bloom);  // one per type
    EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "already has a Bloom"));

    auto* volume = GameObject::Create("Camera")->AddComponent<Volume>();
    volume->sharedProfile = shared;
    // profile() gives the volume its own copy of the shared profile. Edits through it, such as the
    // added lens effect and the red tint below, must not reach the shared asset, which other
    // volumes could be using.
    auto instance = volume->profile();
    EXPECT_NE(instance, shared);
    EXPECT_EQ(instance->name, "Post (Instance)");
    LensDistortion* lens = nullptr;
    EXPECT_FALSE(instance->TryGet(lens));
    lens = instance->Add<LensDistortion>();
    lens->SetAllOverridesTo(true);
    instance->Get<Bloom>()->tint.Override(Color::red());
    EXPECT_FALSE(shared->Has<LensDistortion>());
    EXPECT_EQ(shared->Get<Bloom>()->tint.value(), Color::white());
}

TEST(VolumeTest, OnlyOverriddenParametersBlendByWeightAndPriority) {
    engine::testing::TestEngine engine;
    // The intensity flag is set apart from the value so that a volume can hold a value that takes
    // no part. Smoothness is overridden to 0.5 in all three volumes, so it comes out as 0.5
    // whatever the weights are.
    auto makeVolume = [](float priority, float weight, float intensity, bool overridden) {
        auto* v = GameObject::Create("Volume")->AddComponent<Volume>();
        v->priority = priority;
        v->weight = weight;
        auto* vignette = v->profile()->Add<Vignette>();
        vignette->intensity.set_value(intensity);
        vignette->intensity.overrideState = overridden;
        vignette->smoothness.Override(0.5f);
        return v;
    };
    // The volumes are created out of priority order, so Evaluate has to order them itself.
    // Priority 0 sets 0.4 at full weight, then priority 1 moves it halfway to 1: 0.4 + (1 - 0.4) *
    // 0.5 = 0.7. Had the third volume counted, the result would be 0.9.
    makeVolume(1, 0.5f, 1.0f, true);   // applied second: halfway toward 1
    makeVolume(0, 1.0f, 0.4f, true);   // applied first
    makeVolume(2, 1.0f, 0.9f, false);  // not overridden: takes no part
    VolumeProfile stack = VolumeManager::Evaluate();
    Vignette* result = stack.Get<Vignette>();
    ASSERT_NE(result, nullptr);
    EXPECT_NEAR(result->intensity.value(), 0.7f, 1e-5f);
    EXPECT_NEAR(result->smoothness.value(), 0.5f, 1e-5f);
    EXPECT_EQ(stack.Get<Bloom>(), nullptr);
}

TEST(RenderPipelineTest, SettingsKeepTheirLimitsAndResetWithTheEngine) {
    {
        // The inner scope destroys this engine before the second one starts. It leaves the
        // pipeline set to null, so the second engine passes only if it installs a new asset with
        // default settings.
        engine::testing::TestEngine engine;
        RenderPipelineAsset* asset = QualitySettings::renderPipeline();
        ASSERT_NE(asset, nullptr);
        asset->set_renderScale(0.55f);
        asset->set_msaaSampleCount(0);
        EXPECT_EQ(asset->msaaSampleCount(), 1);
        asset->set_shadowDistance(-4);
        EXPECT_FLOAT_EQ(asset->shadowDistance(), 0);
        asset->set_renderScale(7);
        EXPECT_FLOAT_EQ(asset->renderScale(), 2);
        QualitySettings::set_renderPipeline(nullptr);
        EXPECT_EQ(QualitySettings::renderPipeline(), nullptr);
    }
    engine::testing::TestEngine engine;
    ASSERT_NE(QualitySettings::renderPipeline(), nullptr);
    EXPECT_FLOAT_EQ(QualitySettings::renderPipeline()->renderScale(), 1.0f);
}

}  // namespace

/*
 * Exercises a governor that trades render scale for frame rate, either by calling its steps
 * directly with a chosen median or by feeding it whole frames of a given length. Frame times
 * become samples, the samples a median, and the median moves a working scale that reaches the
 * pipeline asset only on certain frames. Shadow distance, multisampling and target frame rate
 * follow from scale and energy saving. Device facts and quality settings are static, so
 * QualityWorld has to set them before a governor is made.
 */
#include "UtilTestWorld.h"

#include "util/quality/DynamicQuality.h"

#include "core/TavikBool.h"
#include "core/TavikInt.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using game::DynamicQuality;

struct QualityWorld {
    utiltest::UtilWorld world;
    engine::RenderPipelineAsset* asset = nullptr;

    explicit QualityWorld(int cores = 8, bool firstLaunchDone = true, float dpi = 100) {
        engine::QualitySettings::ResetForTests();
        engine::DeviceFacts facts = engine::DeviceInfo::Facts();
        facts.processorCount = cores;
        engine::DeviceInfo::SetFactsForTests(facts);
        engine::Screen::SetDpi(dpi);
        engine::Application::set_targetFrameRate(60);
        world.gameData->energySaving = engine::AssetRegistry::Create<game::TavikBool>("energySaving");
        world.gameData->targetFrameRate = engine::AssetRegistry::Create<game::TavikInt>("targetFrameRate");
        // With the key present the first-launch rule is skipped and energySaving keeps the value
        // it was created with.
        if (firstLaunchDone) engine::PlayerPrefs::SetInt(DynamicQuality::FirstLaunchKey, 1);
        asset = engine::QualitySettings::renderPipeline();
        asset->set_renderScale(1);
        asset->set_shadowDistance(50);
        asset->set_msaaSampleCount(2);
    }
    ~QualityWorld() {
        engine::DeviceInfo::ResetFactsForTests();
        engine::QualitySettings::ResetForTests();
    }

    DynamicQuality* Make() { return engine::GameObject::Create("Governor")->AddComponent<DynamicQuality>(); }
    void Frames(int count, float fps) {
        for (int i = 0; i < count; ++i) world.engine.StepFrame(1.0f / fps);
    }
    bool saving() const { return world.gameData->energySaving->value(); }
    int frameRate() const { return world.gameData->targetFrameRate->value(); }
};

TEST(DynamicQualityTest, ScaleStepsByMedianAgainstTarget) {
    QualityWorld w;
    DynamicQuality* governor = w.Make();
    ASSERT_EQ(governor->targetFPS, 60);
    struct Row {
        float median;
        float change;
    };
    // With a target of 60 the scale drops by 0.005 below 55, rises by 0.001 above 57.5 and rests
    // in between, both bounds included. It falls five times as fast as it rises.
    const Row rows[] = {{54.9f, -0.005f}, {55.0f, 0}, {57.5f, 0}, {57.6f, 0.001f}, {60, 0.001f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.median);
        governor->renderScale = 0.6f;
        governor->medianFPS = row.median;
        governor->RenderScale();
        EXPECT_NEAR(governor->renderScale, 0.6f + row.change, 1e-6f);
    }
    // The range clamps the working scale; an authored 0 starts at the minimum.
    governor->renderScale = 0;
    // 56 is in the resting band, so the result comes from the clamp alone: 0 becomes 0.3, the
    // minimum at 100 dpi.
    governor->medianFPS = 56;
    governor->RenderScale();
    EXPECT_FLOAT_EQ(governor->renderScale, 0.3f);
}

TEST(DynamicQualityTest, LowersUnderSlowFramesAndRaisesWhenTheyRecover) {
    QualityWorld w;
    DynamicQuality* governor = w.Make();
    governor->renderScale = 0.8f;
    // Until 200 samples exist the median stays at the target: the scale only rises.
    w.Frames(199, 30);
    EXPECT_EQ(governor->samplesCount(), 199);
    EXPECT_FLOAT_EQ(governor->medianFPS, 60);
    // 0.8 plus 199 steps of 0.001, still short of the maximum of 1.
    EXPECT_NEAR(governor->renderScale, 0.999f, 1e-4f);
    w.Frames(1, 30);
    EXPECT_FLOAT_EQ(governor->medianFPS, 30);
    const float atFull = governor->renderScale;
    w.Frames(10, 30);
    EXPECT_NEAR(governor->renderScale, atFull - 0.05f, 1e-4f);
    // One lowering run, recorded once at the pipeline's scale of its first frame.
    int records = 0;
    for (float threshold : governor->loweringThresholds()) records += threshold != 0;
    EXPECT_EQ(records, 1);
    EXPECT_FLOAT_EQ(governor->renderLoweringAverage, 1.0f);

    // The median is of the last 200 frames: 101 fast ones among them turn it.
    w.Frames(100, 60);
    // Now there are 100 slow and 100 fast samples: the two middle ones are 30 and 60, so the
    // median is their mean of 45 and the scale still falls. One more fast frame leaves 99 slow,
    // both middle ones are 60 and the scale turns upward.
    EXPECT_FLOAT_EQ(governor->medianFPS, 45);
    const float resting = governor->renderScale;
    w.Frames(1, 60);
    EXPECT_FLOAT_EQ(governor->medianFPS, 60);
    EXPECT_NEAR(governor->renderScale, resting + 0.001f, 1e-5f);
}

// Sorting the sample store in place would lose the order of age, and new frames would then
// overwrite samples by size instead of the oldest. Here 150 fast frames must push out 150 slow
// ones.
TEST(DynamicQualityTest, MedianFollowsTheNewestFramesNotASortedRing) {
    QualityWorld w;
    DynamicQuality* governor = w.Make();
    w.Frames(200, 30);
    // The last 200 frames: 50 slow and 150 fast.
    w.Frames(150, 60);
    EXPECT_FLOAT_EQ(governor->medianFPS, 60);
    EXPECT_FLOAT_EQ(governor->averageFPS, (50 * 30.0f + 150 * 60.0f) / 200);
}

TEST(DynamicQualityTest, ZeroFrameTimeGivesNoSample) {
    QualityWorld w;
    DynamicQuality* governor = w.Make();
    w.Frames(3, 50);
    // One over a frame time of 0 is infinite and would spoil the average, so the frame must leave
    // the count and currentFPS untouched.
    w.world.engine.StepFrame(0);
    EXPECT_EQ(governor->samplesCount(), 3);
    EXPECT_TRUE(std::isfinite(governor->averageFPS));
    EXPECT_FLOAT_EQ(governor->currentFPS, 50);
}

TEST(DynamicQualityTest, PercentileIsTheInclusiveSpreadsheetRule) {
    QualityWorld w;
    DynamicQuality* governor = w.Make();
    const std::vector<float> values{4, 1, 3, 2};
    // The rank is p times (n - 1) in the sorted values, with linear interpolation: 0.5 * 3 = 1.5
    // lies halfway between 2 and 3, and 0.25 * 3 = 0.75 gives 1.75.
    EXPECT_FLOAT_EQ(governor->Percentile(values, 0.5f), 2.5f);
    EXPECT_FLOAT_EQ(governor->Percentile(values, 0), 1);
    EXPECT_FLOAT_EQ(governor->Percentile(values, 1), 4);
    EXPECT_FLOAT_EQ(governor->Percentile(values, 0.25f), 1.75f);
    EXPECT_EQ(values, (std::vector<float>{4, 1, 3, 2})) << "the sequence keeps its order";
    EXPECT_EQ(governor->Percentile({}, 0.5f), 0);
}

TEST(DynamicQualityTest, LearnsAMaximumFromThreeLoweringStarts) {
    QualityWorld w;
    DynamicQuality* governor = w.Make();
    // One complete lowering run. The call at 40 starts it and records the asset's scale; the call
    // at 60 ends it, without which the next low median would belong to the same run.
    const auto run = [&](float pipelineScale) {
        w.asset->set_renderScale(pipelineScale);
        governor->medianFPS = 40;
        governor->RenderScale();
        governor->medianFPS = 60;
        governor->RenderScale();
    };
    run(0.8f);
    run(0.75f);
    EXPECT_FLOAT_EQ(governor->renderScaleRange.y, 1) << "two records move nothing";
    run(0.7f);
    EXPECT_NEAR(governor->renderLoweringAverage, 0.75f, 1e-6f);
    // The learned maximum lies 0.1 above the average start: 0.85 for 0.75 here, 0.6 for 0.5 below.
    EXPECT_NEAR(governor->renderScaleRange.y, 0.85f, 1e-6f);

    // The ring keeps the last 200 starts.
    for (int i = 0; i < 250; ++i) run(i < 50 ? 0.3f : 0.5f);
    // The 200 runs at 0.5 fill the ring; the first three and the 50 at 0.3 have been overwritten.
    EXPECT_NEAR(governor->renderLoweringAverage, 0.5f, 1e-6f);
    EXPECT_NEAR(governor->renderScaleRange.y, 0.6f, 1e-6f);
}

TEST(DynamicQualityTest, DensitySetsTheMinimum) {
    // The first two rows fit 120 / dpi, 0.25 and 0.6; for 100 that would be 1.2, beyond full
    // scale, and the minimum is 0.3.
    const std::pair<float, float> rows[] = {{480, 0.25f}, {200, 0.6f}, {100, 0.3f}};
    for (const auto& [dpi, minimum] : rows) {
        SCOPED_TRACE(dpi);
        QualityWorld w(8, true, dpi);
        EXPECT_FLOAT_EQ(w.Make()->renderScaleRange.x, minimum);
    }
}

TEST(DynamicQualityTest, AppliesTheRoundedScaleEvery300thFrame) {
    QualityWorld w;
    DynamicQuality* governor = w.Make();
    // Equal bounds hold the working scale at 0.72 whatever the median does, so the asset must end
    // on the rounded 0.7.
    governor->renderScaleRange = {0.72f, 0.72f};
    w.world.engine.StepUntil([&] { return engine::Time::frameCount() % 300 == 299; }, 400);
    EXPECT_FLOAT_EQ(w.asset->renderScale(), 1);
    EXPECT_FALSE(w.world.engine.log().Contains("Perf refresh"));
    w.world.engine.StepFrame();
    EXPECT_EQ(engine::Time::frameCount() % 300, 0);
    EXPECT_NEAR(w.asset->renderScale(), 0.7f, 1e-6f);
    EXPECT_TRUE(w.world.engine.log().Contains(engine::LogLevel::Info, "Perf refresh"));
}

TEST(DynamicQualityTest, ShadowDistanceFollowsTheScale) {
    QualityWorld w;
    DynamicQuality* governor = w.Make();
    struct Row {
        float scale;
        engine::Vector2 range;
        bool saving;
        float expected;
    };
    // The original distance of 50 is scaled by the place in the range: (0.65 - 0.3) / 0.7 = 0.5
    // gives 25, and the minimum gives 0. Energy saving turns shadows off outright.
    const Row rows[] = {
        {0.65f, {0.3f, 1}, false, 25},   {0.3f, {0.3f, 1}, false, 0},
        {0.65f, {0.3f, 1}, true, 0},     {0.65f, {0.5f, 0.5f}, false, 0},  // no range: no division by zero
        {0.65f, {0.7f, 0.4f}, false, 0},                                   // crossed range
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scale);
        w.world.gameData->energySaving->set_value(row.saving);
        w.asset->set_renderScale(row.scale);
        governor->renderScaleRange = row.range;
        governor->ShadowDistance();
        EXPECT_FLOAT_EQ(w.asset->shadowDistance(), row.expected);
    }
}

TEST(DynamicQualityTest, EnergySavingSwitchesFrameRateAndMultisampling) {
    QualityWorld w;
    w.Make();
    EXPECT_EQ(w.frameRate(), 60);
    EXPECT_EQ(w.asset->msaaSampleCount(), 4);
    // No frame is stepped: the governor reacts to the change of the value itself.
    w.world.gameData->energySaving->set_value(true);
    EXPECT_EQ(w.frameRate(), 30);
    EXPECT_EQ(w.asset->msaaSampleCount(), 1);
}

TEST(DynamicQualityTest, FirstLaunchRuleRunsOnceAndOnlyOnFewCores) {
    {
        QualityWorld w(4, false);
        w.Make();
        EXPECT_TRUE(w.saving());
        EXPECT_EQ(w.frameRate(), 30);
        EXPECT_EQ(w.asset->msaaSampleCount(), 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(DynamicQuality::FirstLaunchKey), 1);
        // Stands for a player switching saving off; a second governor finds the key and must leave
        // that choice alone.
        w.world.gameData->energySaving->set_value(false);
        w.Make();
        EXPECT_FALSE(w.saving()) << "the rule never runs again";
    }
    {
        QualityWorld w(8, false);
        engine::PlayerPrefs::DeleteKey(DynamicQuality::FirstLaunchKey);
        w.Make();
        EXPECT_FALSE(w.saving());
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(DynamicQuality::FirstLaunchKey));
    }
}

TEST(DynamicQualityTest, WithoutPipelineAssetTheGovernorSleeps) {
    QualityWorld w;
    engine::QualitySettings::set_renderPipeline(nullptr);
    DynamicQuality* governor = w.Make();
    EXPECT_FALSE(governor->gameObject()->activeSelf());
    // Still the value's default; a governor that had started up would have written 60.
    EXPECT_EQ(w.frameRate(), 0);
}

TEST(DynamicQualityTest, DestructionRestoresEveryPipelineSetting) {
    QualityWorld w;
    DynamicQuality* governor = w.Make();
    w.asset->set_renderScale(0.5f);
    w.asset->set_shadowDistance(10);
    // This brings multisampling to 1, so the 2 expected below is the value found before the
    // governor raised it to 4.
    w.world.gameData->energySaving->set_value(true);
    engine::Destroy(governor->gameObject());
    w.world.engine.StepFrame();
    EXPECT_FLOAT_EQ(w.asset->renderScale(), 1);
    EXPECT_FLOAT_EQ(w.asset->shadowDistance(), 50);
    EXPECT_EQ(w.asset->msaaSampleCount(), 2);
}

TEST(DynamicQualityTest, DebugDisplay) {
    QualityWorld w;
    auto* root = engine::GameObject::Create("Governor");
    root->SetActive(false);
    auto* canvasObject = engine::GameObject::Create("Debug Canvas");
    canvasObject->transform()->SetParent(root->transform());
    canvasObject->AddComponent<engine::Canvas>();
    auto* label = engine::GameObject::Create("FPS");
    label->transform()->SetParent(canvasObject->transform());
    auto* text = label->AddComponent<engine::Text>();
    canvasObject->SetActive(false);
    auto* governor = root->AddComponent<DynamicQuality>();
    governor->FPSText = text;
    root->SetActive(true);
    w.Frames(1, 50);
    EXPECT_TRUE(text->text().empty());
    governor->SetDebugState(true);
    EXPECT_TRUE(canvasObject->activeSelf());
    w.Frames(1, 50);
    // Two samples at 50 are too few, so this matches the median, which holds the target of 60
    // until there are 200.
    EXPECT_EQ(text->text(), "60");
    governor->SetDebugState(false);
    EXPECT_FALSE(canvasObject->activeSelf());
}

}  // namespace

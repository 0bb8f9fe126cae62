#include "../ContentTestWorld.h"

#include "core/BaseGameManager.h"
#include "core/GameData.h"
#include "ui/analytics/CustomTavikData.h"
#include "ui/analytics/TavikAnalyticsManager.h"
#include "ui/meta/MissionManager.h"
#include "ui/meta/TavikAdsManager.h"
#include "ui/meta/UIAdsToaster.h"
#include "ui/meta/UIMission.h"
#include "ui/views/UIView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace content::testing {
namespace {

// The real game started past its first level, so that missions are drawn.
class MissionsContentTest : public ::testing::Test {
protected:
    MissionsContentTest() {
        engine::Screen::SetResolution(1125, 2436);
        ResetFrameworkStatics();
        engine::PublisherSdk::ResetForTests();
        game::RegisterStartupHooks();
        Register();
        PlayOnSmallMap(engine.dataDir());
        data = game::GameData::Instance();
        data->levelNumber->set_value(3);
        // Left over from an earlier session.
        data->sessionPlaytime->set_value(600);
        engine::SceneManager::LoadScene(BootScenePath());
        booted = engine.StepUntil(
            [this] { return (game::UIView::IsVisible("Main") || data->IsPlaying()) && !data->isLoadingLevel->value(); },
            600);
    }
    ~MissionsContentTest() override {
        engine::PublisherSdk::ResetForTests();
        engine::Screen::SetResolution(1080, 1920);
    }

    template <class T>
    T* Find() {
        auto found = engine::FindObjectsOfType<T>(true);
        return found.size() == 1 ? found.front() : nullptr;
    }

    engine::testing::TestEngine engine;
    game::GameData* data = nullptr;
    bool booted = false;
};

TEST_F(MissionsContentTest, TheMainSceneHoldsTheMetaServicesAndTheirScreens) {
    ASSERT_TRUE(booted);
    auto* missions = Find<game::MissionManager>();
    ASSERT_TRUE(missions);
    ASSERT_FALSE(missions->missions.empty());
    // Counters zeroed at each match; any other counter grows for ever and must be named a total,
    // or its missions would count from 0 and be done as soon as they are drawn.
    const std::vector<game::TavikInt*> perMatch{data->frags.Get(),    data->merge.Get(),
                                                data->takeOver.Get(), data->buildingUpgrade.Get(),
                                                data->soldiers.Get(), data->trophies.Get()};
    for (const auto& mission : missions->missions) {
        ASSERT_TRUE(mission.variable) << mission.caption;
        EXPECT_TRUE(std::find(perMatch.begin(), perMatch.end(), mission.variable.Get()) != perMatch.end() ||
                    mission.variable->name.find("Total") != std::string::npos)
            << mission.caption;
        EXPECT_GE(mission.range.x, 1) << mission.caption;
        EXPECT_LE(mission.range.x, mission.range.y) << mission.caption;
    }
    // The level load of level 3 drew the first mission.
    ASSERT_TRUE(missions->currentMission);
    EXPECT_EQ(data->missionIndex->value(), 1);

    auto* analytics = Find<game::CustomTavikData>();
    ASSERT_TRUE(analytics);
    // Without a configured endpoint nothing is collected.
    EXPECT_TRUE(analytics->eventless);
    EXPECT_EQ(analytics->sessionPlaytime.Get(), data->sessionPlaytime.Get());
    EXPECT_EQ(analytics->sessionNumber->value(), 1);
    EXPECT_TRUE(Find<game::TavikAnalyticsManager>());
    auto* ads = Find<game::TavikAdsManager>();
    ASSERT_TRUE(ads);
    // Seeded from the new session's start, not from the play time of the last one.
    EXPECT_FLOAT_EQ(ads->value(), ads->valueBasedOnSessionPlaytime.Evaluate(0));

    auto* toaster = Find<game::UIAdsToaster>();
    ASSERT_TRUE(toaster);
    EXPECT_FALSE(toaster->rect->gameObject()->activeSelf());
    auto* panel = Find<game::UIMission>();
    ASSERT_TRUE(panel);

    // A granted interstitial counts down on the banner and reaches the publisher's SDK. Coarse
    // frames: the level behind the menu makes each frame slow under the sanitizers.
    data->ShowFS->set_value("LevelEnd");
    EXPECT_TRUE(toaster->rect->gameObject()->activeSelf());
    EXPECT_EQ(toaster->textMesh->text(), "Ads in 3...");
    const float frameTime = engine.frameTime();
    engine.set_frameTime(0.25f);
    engine.StepSeconds(3.25f);
    engine.set_frameTime(frameTime);
    EXPECT_FALSE(toaster->rect->gameObject()->activeSelf());
    bool shown = false;
    for (const auto& record : engine::PublisherSdk::RecordForTests())
        shown = shown ||
                (record.kind == engine::PublisherSdkRecord::Kind::InterstitialShown && record.placement == "LevelEnd");
    EXPECT_TRUE(shown);

    // Playing shows the panel in the match view with the drawn mission.
    if (!data->IsPlaying()) game::BaseGameManager::Instance()->StartLevel();
    game::UIView::Show("Game");
    engine.StepFrames(2);
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel->textMesh->text(), missions->currentMission->Caption());
    EXPECT_EQ(panel->textMesh->text().find("%x%"), std::string::npos);
}

}  // namespace
}  // namespace content::testing

/*
 * Covers the path of an interstitial from an occasion to the publisher SDK. TavikAdsManager
 * decides whether a request may pass and, if so, writes its placement to the shared ShowFS string;
 * UIAdsToaster listens to that string, counts down and then asks the SDK. The first fixture
 * records the writes, so pacing is tested without a banner, and the second adds the banner and
 * reads the SDK's record. Session and level time are set by hand in the pacing tests, while the
 * countdown needs engine frames.
 */
#include "ui/MetaTestWorld.h"

#include "ui/meta/TavikAdsManager.h"
#include "ui/meta/UIAdsToaster.h"

#include "engine/core/Time.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using Kind = engine::PublisherSdkRecord::Kind;

// Listens to the shared string that the manager writes, so `grants` holds the placements that
// passed, in order.
class TavikAdsManagerTest : public MetaTestWorld {
protected:
    TavikAdsManagerTest() {
        data->ShowFS->BindListener(
            TavikString::TypedCallback::Static([this](const std::string& p) { grants.push_back(p); }));
    }

    // A pacer with a flat curve of `perMinute` interstitials per minute.
    TavikAdsManager* AddAds(int level, float perMinute = 1) {
        // The level is set before the component wakes, because the seed of its ad count depends on
        // it. The object stays inactive until the curve has its keys, which the seed may be read
        // from.
        Set(data->levelNumber, level);
        engine::GameObject* object = engine::GameObject::Create("Ads");
        object->SetActive(false);
        auto* ads = object->AddComponent<TavikAdsManager>();
        ads->valueBasedOnSessionPlaytime.AddKey(0, perMinute);
        ads->valueBasedOnSessionPlaytime.AddKey(3600, perMinute);
        object->SetActive(true);
        return ads;
    }
    // Moves the play time that the cool-downs and the rate are measured against, without stepping
    // frames.
    void Session(float seconds) { data->sessionPlaytime->set_value(seconds); }
    void Captains(int count) { data->gameInstance->captains.resize(static_cast<size_t>(count)); }

    std::vector<std::string> grants;
};

TEST_F(TavikAdsManagerTest, InterstitialsWaitForTheThirdLevelAndTheStartupCooldown) {
    struct Case {
        int level;
        float session;
        bool granted;
    };
    // Level 2 is refused however long the session; on level 3 the startup wait ends at exactly 45
    // s, so 44 is refused and 45 passes.
    for (const Case& c : {Case{2, 500, false}, Case{3, 44, false}, Case{3, 45, true}, Case{7, 45, true}}) {
        SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(c.session));
        grants.clear();
        TavikAdsManager* ads = AddAds(c.level);
        Session(c.session);
        ads->ShowFS("LevelEnd");
        EXPECT_EQ(grants, c.granted ? std::vector<std::string>{"LevelEnd"} : std::vector<std::string>{});
        EXPECT_EQ(engine.log().Contains(engine::LogLevel::Info, "Show Ad"), c.granted);
        engine.log().Clear();
    }
}

TEST_F(TavikAdsManagerTest, TwoWinsWithinFifteenSecondsShowOneInterstitial) {
    TavikAdsManager* ads = AddAds(5);
    Session(100);
    ads->ShowFS("LevelEnd");
    // 14 s after the first grant, so refused. The refusal does not restart the wait: 115 is 15 s
    // after 100 and passes.
    Session(114);
    ads->ShowFS("LevelEnd");
    EXPECT_EQ(grants.size(), 1u);
    Session(115);
    ads->ShowFS("LevelEnd");
    EXPECT_EQ(grants.size(), 2u);
}

TEST_F(TavikAdsManagerTest, InMatchOccasionsWaitForACompletionAMatchOfThreeAndLevelTime) {
    // A target of 10 a minute is high enough that the rate does not decide here, which leaves the
    // other conditions to be tested one at a time.
    TavikAdsManager* ads = AddAds(5, 10);
    Captains(3);
    Session(300);
    data->levelDuration->set_value(50);
    Add(data->fragsTotal, 1);
    EXPECT_TRUE(grants.empty()) << "no in-match interstitial before the first completion";

    data->onLevelComplete->Dispatch();
    // Completing a level is what opens the in-match occasions.
    EXPECT_TRUE(ads->spotAds);
    data->levelDuration->set_value(40);
    Add(data->fragsTotal, 1);
    EXPECT_TRUE(grants.empty()) << "the level has run only 40 s";

    Captains(2);
    data->levelDuration->set_value(50);
    Add(data->fragsTotal, 1);
    EXPECT_TRUE(grants.empty()) << "two captains";

    // With three captains and 50 s of level time each condition is met, so a write to any of the
    // three totals gets through.
    Captains(3);
    for (const engine::Ref<TavikInt>& total : {data->takeOverTotal, data->fragsTotal, data->mergeTotal}) {
        grants.clear();
        // Late enough in the session that its rate stays below the curve's.
        Session(std::max(300.0f, ads->lastFS() + 45));
        // The first round is granted at 300 and refused at 344; the second is granted at 345, 45 s
        // after the first.
        Add(total, 1);
        EXPECT_EQ(grants, std::vector<std::string>{"InGame"}) << total->name;
        // Every write is an occasion, also one that keeps the value; the spot cool-down holds.
        Session(ads->lastFS() + 44);
        total->set_value(total->value());
        EXPECT_EQ(grants.size(), 1u) << total->name;
    }
}

TEST_F(TavikAdsManagerTest, InMatchOccasionsFollowTheTargetRate) {
    // Seeded with 3 on level 2 (below the level cool-down); no ad yet.
    struct Case {
        float perMinute;
        bool granted;
    };
    // The rate must be strictly below the target: 3 a minute against 3 is refused, as it is
    // against 2.5, and passes against 3.5.
    for (const Case& c : {Case{3, false}, Case{2.5f, false}, Case{3.5f, true}}) {
        SCOPED_TRACE(c.perMinute);
        grants.clear();
        TavikAdsManager* ads = AddAds(2, c.perMinute);
        EXPECT_EQ(ads->value(), 3.0f);
        // Raised after the seed was taken, so the count stays at 3 while the level no longer
        // blocks the request.
        Set(data->levelNumber, 3);
        // Set directly in place of a completed level; the captains and the level time below meet
        // the remaining conditions.
        ads->spotAds = true;
        Captains(4);
        data->levelDuration->set_value(60);
        Session(60);
        // 3 ads over 60 s of play.
        EXPECT_FLOAT_EQ(ads->_valuePerMin(), 3.0f);
        ads->Spot("InGame");
        EXPECT_EQ(grants.size(), c.granted ? 1u : 0u);
    }
    // From the third level on the seed is the curve's target at the session's play time.
    Session(120);
    EXPECT_EQ(AddAds(3, 0.75f)->value(), 0.75f);
}

// Adds the banner to the pacer's fixture. Tests either write the shared string themselves, which
// skips the pacing, or go through the manager.
class UIAdsToasterTest : public TavikAdsManagerTest {
protected:
    // The toaster sits on the holder and hides the banner below it, so it can go on listening
    // while nothing is seen. The holder is inactive until the references are set, and the banner's
    // authored width of 700 is what it unrolls to.
    UIAdsToaster* AddToaster() {
        engine::RectTransform* holder = AddRect("Toaster", canvasObject->transform(), {}, {1125, 2436});
        engine::RectTransform* banner = AddRect("Banner", holder->transform(), {0, 900}, {700, 140});
        auto* text = AddRect("Text", banner->transform(), {}, {600, 100})->gameObject()->AddComponent<engine::Text>();
        holder->gameObject()->SetActive(false);
        auto* toaster = holder->gameObject()->AddComponent<UIAdsToaster>();
        toaster->rect = engine::Ref<engine::RectTransform>(banner);
        toaster->textMesh = engine::Ref<engine::Text>(text);
        holder->gameObject()->SetActive(true);
        return toaster;
    }
    // Returns refused requests as well as shown ones, so its size counts how often the SDK was
    // asked; `kind` tells the two apart.
    std::vector<engine::PublisherSdkRecord> Shown() {
        std::vector<engine::PublisherSdkRecord> shown;
        for (const auto& record : engine::PublisherSdk::RecordForTests())
            if (record.kind == Kind::InterstitialShown || record.kind == Kind::InterstitialRefused)
                shown.push_back(record);
        return shown;
    }
};

TEST_F(UIAdsToasterTest, TheBannerCountsDownInGameTimeThenAsksForTheInterstitial) {
    UIAdsToaster* toaster = AddToaster();
    engine::GameObject* banner = toaster->rect->gameObject();
    EXPECT_FALSE(banner->activeSelf());

    data->ShowFS->set_value("LevelEnd");
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(toaster->rect->sizeDelta().x, 0.0f);
    std::vector<std::string> texts{toaster->textMesh->text()};
    // The limit of 200 frames makes a countdown that never ends fail the test instead of hanging
    // it.
    for (int frame = 0; frame < 200 && toaster->isCountingDown(); ++frame) {
        engine.StepFrame();
        // Keeps a text just when it differs from the last one, which leaves the sequence of
        // captions without repeats.
        if (texts.back() != toaster->textMesh->text()) texts.push_back(toaster->textMesh->text());
        if (frame == 30) {
            EXPECT_EQ(toaster->rect->sizeDelta().x, 700.0f) << "unrolled in 0.5 s";
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Ads in 3...", "Ads in 2...", "Ads in 1..."}));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].placement, "LevelEnd");
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(UIAdsToasterTest, ASecondRequestDuringTheCountdownRestartsItForOneInterstitial) {
    UIAdsToaster* toaster = AddToaster();
    data->ShowFS->set_value("LevelEnd");
    engine.StepSeconds(2.0f);
    EXPECT_EQ(toaster->textMesh->text(), "Ads in 1...");
    data->ShowFS->set_value("InGame");
    EXPECT_EQ(toaster->textMesh->text(), "Ads in 3...");
    // The first countdown had one second left, so nothing shown after 2.9 s means that it was
    // dropped. 0.2 s more completes the second one.
    engine.StepSeconds(2.9f);
    EXPECT_TRUE(Shown().empty());
    engine.StepSeconds(0.2f);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].placement, "InGame");
    // Long enough for a leftover countdown to show up as a second request.
    engine.StepSeconds(5);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_FALSE(toaster->rect->gameObject()->activeSelf());
}

TEST_F(UIAdsToasterTest, AStoppedClockHoldsTheInterstitialBack) {
    AddToaster();
    data->ShowFS->set_value("InGame");
    engine::Time::set_timeScale(0);
    // Longer than the whole countdown, yet none of it passes while the time scale is 0.
    engine.StepSeconds(5);
    EXPECT_TRUE(Shown().empty());
    engine::Time::set_timeScale(1);
    engine.StepSeconds(3.1f);
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(UIAdsToasterTest, OnlyAnInterstitialTheSdkShowedCountsTowardTheRate) {
    TavikAdsManager* ads = AddAds(5);
    AddToaster();
    Session(100);
    const float seed = ads->value();

    engine::PublisherSdk::SetInterstitialAvailable(false);
    ads->ShowFS("LevelEnd");
    engine.StepSeconds(3.1f);
    // The request was granted and reached the SDK, which had nothing to show, so the count keeps
    // its seed.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].kind, Kind::InterstitialRefused);
    EXPECT_EQ(ads->value(), seed);

    engine::PublisherSdk::SetInterstitialAvailable(true);
    // Well past the pause that follows the first grant, which holds even though no ad was shown.
    Session(200);
    ads->ShowFS("LevelEnd");
    engine.StepSeconds(3.1f);
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[1].kind, Kind::InterstitialShown);
    EXPECT_EQ(ads->value(), seed + 1);
}

}  // namespace
}  // namespace game::testing

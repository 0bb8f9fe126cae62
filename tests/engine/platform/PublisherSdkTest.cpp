#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/PublisherSdk.h"

#include <memory>
#include <vector>

namespace engine {
namespace {

using Kind = PublisherSdkRecord::Kind;

constexpr float kFrame = 0.02f;

class PublisherSdkTest : public ::testing::Test {
protected:
    void SetUp() override { PublisherSdk::ResetForTests(); }
    void TearDown() override { PublisherSdk::ResetForTests(); }

    // Frames of fixed real time; returns how many ran until the interstitial closed.
    static int FramesUntilClosed(int maxFrames = 1000) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            PublisherSdk::Update(kFrame);
            if (!PublisherSdk::IsInterstitialShowing()) return frame;
        }
        return -1;
    }
};

TEST_F(PublisherSdkTest, LevelCallsAreRecordedAndLogged) {
    LogCapture log;
    PublisherSdk::LevelStarted("3");
    PublisherSdk::LevelFinished(true, 12.0f, "3");
    PublisherSdk::LevelFinished(false, 0.5f, "4");

    std::vector<PublisherSdkRecord> record = PublisherSdk::RecordForTests();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].kind, Kind::LevelStarted);
    EXPECT_EQ(record[0].levelNumber, "3");
    EXPECT_EQ(record[1].kind, Kind::LevelFinished);
    EXPECT_TRUE(record[1].levelCompleted);
    EXPECT_EQ(record[1].score, 12.0f);
    EXPECT_FALSE(record[2].levelCompleted);
    EXPECT_EQ(record[2].levelNumber, "4");
    EXPECT_TRUE(log.Contains("PublisherSdk: level 3 started"));
    EXPECT_TRUE(log.Contains("PublisherSdk: level 3 finished, completed True, score 12"));
    EXPECT_TRUE(log.Contains("PublisherSdk: level 4 finished, completed False, score 0.5"));

    PublisherSdk::ClearRecordForTests();
    EXPECT_TRUE(PublisherSdk::RecordForTests().empty());
}

TEST_F(PublisherSdkTest, InterstitialClosesAfterItsDurationOfRealTime) {
    int closed = 0;
    PublisherSdk::ShowInterstitial("LevelEnd", [&] { ++closed; });
    EXPECT_TRUE(PublisherSdk::IsInterstitialShowing());
    PublisherSdk::Update(0.0f);
    PublisherSdk::Update(-5.0f);  // a bad frame time does not advance it
    EXPECT_TRUE(PublisherSdk::IsInterstitialShowing());

    int frames = FramesUntilClosed();
    EXPECT_NEAR(frames * kFrame, PublisherSdk::kInterstitialDuration, kFrame);
    EXPECT_EQ(closed, 1);
    PublisherSdk::Update(kFrame);
    EXPECT_EQ(closed, 1);

    std::vector<PublisherSdkRecord> record = PublisherSdk::RecordForTests();
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].kind, Kind::InterstitialShown);
    EXPECT_EQ(record[0].placement, "LevelEnd");
    EXPECT_EQ(record[1].kind, Kind::InterstitialClosed);
    EXPECT_EQ(record[1].placement, "LevelEnd");
}

TEST_F(PublisherSdkTest, RequestWhileShowingIsRefusedAndItsCallbackStillRuns) {
    LogCapture log;
    std::vector<std::string> calls;
    PublisherSdk::ShowInterstitial("InGame", [&] { calls.push_back("first"); });
    PublisherSdk::ShowInterstitial("LevelEnd", [&] { calls.push_back("second"); });
    EXPECT_TRUE(log.Contains("PublisherSdk: interstitial LevelEnd refused, interstitial InGame is showing"));
    EXPECT_TRUE(calls.empty());

    PublisherSdk::Update(kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_TRUE(PublisherSdk::IsInterstitialShowing());
    FramesUntilClosed();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));

    std::vector<PublisherSdkRecord> record = PublisherSdk::RecordForTests();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[1].kind, Kind::InterstitialRefused);
    EXPECT_EQ(record[1].placement, "LevelEnd");
}

TEST_F(PublisherSdkTest, ClosedCallbackMayAskForTheNextInterstitial) {
    int shown = 0;
    std::function<void()> again = [&] {
        if (++shown < 2) PublisherSdk::ShowInterstitial("InGame", again);
    };
    PublisherSdk::ShowInterstitial("InGame", again);
    for (int frame = 0; frame < 1000 && shown == 0; ++frame) PublisherSdk::Update(kFrame);
    ASSERT_EQ(shown, 1);
    EXPECT_TRUE(PublisherSdk::IsInterstitialShowing());
    FramesUntilClosed();
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(PublisherSdk::IsInterstitialShowing());
}

TEST_F(PublisherSdkTest, CallbackOfADestroyedOwnerIsDropped) {
    int calls = 0;
    auto owner = std::make_unique<Object>("Owner");
    auto survivor = std::make_unique<Object>("Survivor");
    PublisherSdk::ShowInterstitial("InGame", [&] { ++calls; }, owner.get());
    PublisherSdk::ShowInterstitial("InGame", [&] { calls += 10; }, survivor.get());
    owner.reset();
    FramesUntilClosed();
    EXPECT_EQ(calls, 10);
}

TEST_F(PublisherSdkTest, TheResultSaysWhetherTheInterstitialShowed) {
    std::vector<bool> results;
    int closed = 0;
    auto result = [&](bool shown) { results.push_back(shown); };
    PublisherSdk::ShowInterstitial("LevelEnd", [&] { ++closed; }, nullptr, result);
    PublisherSdk::ShowInterstitial("InGame", [&] { ++closed; }, nullptr, result);  // one is showing
    FramesUntilClosed();
    PublisherSdk::SetInterstitialAvailable(false);
    LogCapture log;
    PublisherSdk::ShowInterstitial("InGame", [&] { ++closed; }, nullptr, result);
    EXPECT_FALSE(PublisherSdk::IsInterstitialShowing());
    EXPECT_TRUE(log.Contains("PublisherSdk: interstitial InGame refused, no interstitial available"));
    PublisherSdk::Update(kFrame);
    EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
    // Every request still ends in exactly one close.
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(PublisherSdk::RecordForTests().back().kind, Kind::InterstitialRefused);
}

TEST_F(PublisherSdkTest, ResetEndsTheInterstitialWithoutCallingBack) {
    int calls = 0;
    PublisherSdk::ShowInterstitial("InGame", [&] { ++calls; });
    PublisherSdk::ResetForTests();
    EXPECT_FALSE(PublisherSdk::IsInterstitialShowing());
    PublisherSdk::Update(10.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(PublisherSdk::RecordForTests().empty());
}

}  // namespace
}  // namespace engine

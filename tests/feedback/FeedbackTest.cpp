/*
 * Plays named feedback assets and checks what their entries do and when. A play clones the asset's
 * entries into a runtime object, calls PreExecute at once and Execute at the end of the frame, so
 * setters called in between still reach the clones. Clones share the authored entry's log, which
 * lets a test read a play's effects through the entry it created. Other tests cover the switch
 * gates, the retrigger lock, name lookup and the case with no routine host.
 */
#include "feedback/FeedbackTestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace feedbacktest {
namespace {

using Log = std::vector<std::string>;

class FeedbackTest : public FeedbackWorld {};

TEST_F(FeedbackTest, EntriesRunPreExecuteAtOnceAndExecuteAtTheEndOfTheFrameAfterTheSetters) {
    auto& entry = AddFeedback("Hit")->Add<RecordingData>();
    auto runtime = game::Feedback::Execute("Hit");
    EXPECT_EQ(*entry.log, Log({"entry:pre"}));

    engine::GameObject* target = engine::GameObject::Create("Target");
    // Both values must be set before the frame is stepped, because Execute reads them at its end.
    // The text shows up in the log as the suffix ":-3".
    runtime->SetTarget(target).SetText("-3");
    world.engine.StepFrame();
    EXPECT_EQ(*entry.log, Log({"entry:pre", "entry:target", "entry:exec:-3"}));
    // The clone got the target; the authored entry did not.
    EXPECT_EQ(runtime->GetFeedbackData<RecordingData>()->target.Get(), target);
    // Values left on the authored entry would leak into later plays of the same asset.
    EXPECT_FALSE(entry.target);
    EXPECT_TRUE(entry.text.empty());
}

TEST_F(FeedbackTest, TheAliasPlaysTheSameAsset) {
    auto& entry = AddFeedback("Shoot")->Add<RecordingData>();
    game::FeedbackDispatcher::Execute("Shoot");
    world.engine.StepFrame();
    EXPECT_EQ(*entry.log, Log({"entry:pre", "entry:exec"}));
}

TEST_F(FeedbackTest, SettersPassOverKindsThatDoNotTakeTheValue) {
    auto* asset = AddFeedback("FOV");
    asset->Add<SilentData>();
    auto runtime = game::Feedback::Execute("FOV");
    runtime->SetTarget(engine::GameObject::Create("Target")).SetText("x");
    ASSERT_EQ(runtime->feedbacks.size(), 1u);
    // The target field exists on this kind too, but it stays empty because the kind does not
    // implement the target setter.
    EXPECT_FALSE(runtime->feedbacks[0]->target);
}

TEST_F(FeedbackTest, AMissingNameLogsAndGivesAnEmptyObjectThatTakesEverySetter) {
    auto runtime = game::Feedback::Execute("Nope");
    // Callers chain setters on the result without checking it, so a miss must still give an
    // object.
    ASSERT_TRUE(runtime);
    EXPECT_TRUE(runtime->feedbacks.empty());
    EXPECT_EQ(runtime->GetGlobalSettings(), nullptr);
    runtime->SetTarget(nullptr).SetPosition({}).SetColor({}).SetText("t").SetScale(2.0f);
    EXPECT_TRUE(world.engine.log().Contains(engine::LogLevel::Error, "Feedback Nope not found."));
}

TEST_F(FeedbackTest, GetFeedbackDataOfAMissingKindIsDetachedFromThePlay) {
    auto& entry = AddFeedback("Hit")->Add<RecordingData>();
    auto runtime = game::Feedback::Execute("Hit");
    // A kind the play does not contain yields a fresh object that is not added to the play, so
    // writing to it changes nothing that runs.
    auto detached = runtime->GetFeedbackData<SilentData>();
    ASSERT_TRUE(detached);
    EXPECT_EQ(runtime->feedbacks.size(), 1u);
    world.engine.StepFrame();
    EXPECT_EQ(*entry.log, Log({"entry:pre", "entry:exec"}));
}

TEST_F(FeedbackTest, TheFirstAssetOfANameWinsAndEmptySlotsArePassedOver) {
    // The empty slot comes ahead of both assets, so the lookup has to step over it to find either.
    world.gameData->feedbacks.push_back(nullptr);
    auto& first = AddFeedback("Death")->Add<RecordingData>();
    auto& second = AddFeedback("Death")->Add<RecordingData>();
    game::Feedback::Execute("Death");
    // One record, the PreExecute; no frame has been stepped.
    EXPECT_EQ(first.log->size(), 1u);
    EXPECT_TRUE(second.log->empty());
}

// Gates of the asset (`reverse`) and of an entry (`reserve`): a gate closes while its switch
// reads the same as its flag.
struct GateCase {
    const char* name;
    // Chooses which of the two gates is tested; the other stays unused.
    bool onAsset;
    bool flag;
    bool switchValue;
    bool plays;
};

class FeedbackGateTest : public FeedbackWorld, public ::testing::WithParamInterface<GateCase> {};

TEST_P(FeedbackGateTest, ASwitchGateClosesWhileItReadsTheGateFlag) {
    const GateCase& c = GetParam();
    auto* asset = AddFeedback("Gated");
    auto& entry = asset->Add<RecordingData>();
    game::TavikBool* flag = MakeSwitch("Switch", c.switchValue);
    if (c.onAsset) {
        asset->useTavikBool = true;
        asset->smartEnabled = flag;
        // The flag is the reading that closes the gate. Left false, the feedback plays while the
        // switch is on; set to true, it plays while the switch is off.
        asset->reverse = c.flag;
    } else {
        entry.useTavikBool = true;
        entry.smartEnabled = flag;
        entry.reserve = c.flag;
    }
    auto runtime = game::Feedback::Execute("Gated");
    world.engine.StepFrame();
    // The number of clones therefore does not tell a caller whether anything played.
    EXPECT_EQ(runtime->feedbacks.size(), 1u) << "a gated play still hands back its clones";
    EXPECT_EQ(*entry.log, c.plays ? Log({"entry:pre", "entry:exec"}) : Log{});
}

INSTANTIATE_TEST_SUITE_P(
    Gates, FeedbackGateTest,
    ::testing::Values(GateCase{"AssetSwitchOff", true, false, false, false}, GateCase{"AssetSwitchOn", true, false, true, true},
                      GateCase{"AssetReverseSwitchOff", true, true, false, true},
                      GateCase{"AssetReverseSwitchOn", true, true, true, false},
                      GateCase{"EntrySwitchOff", false, false, false, false}, GateCase{"EntrySwitchOn", false, false, true, true},
                      GateCase{"EntryReserveSwitchOff", false, true, false, true},
                      GateCase{"EntryReserveSwitchOn", false, true, true, false}),
    [](const ::testing::TestParamInfo<GateCase>& param) { return std::string(param.param.name); });

TEST_F(FeedbackTest, DisabledAssetsAndEntriesPlayNothing) {
    auto* asset = AddFeedback("Off");
    auto& entry = asset->Add<RecordingData>();
    asset->enabled = false;
    game::Feedback::Execute("Off");
    // Enabling the asset again before the frame ends shows that the first play was dropped, not
    // merely put off. The second play then tests the entry's own switch alone.
    asset->enabled = true;
    entry.enabled = false;
    game::Feedback::Execute("Off");
    world.engine.StepFrame();
    EXPECT_TRUE(entry.log->empty());
}

TEST_F(FeedbackTest, EntryGatesAreReadAgainAtTheEndOfTheFrame) {
    auto& closing = AddFeedback("Flip")->Add<RecordingData>();
    closing.tag = "closing";
    closing.useTavikBool = true;
    // The clone refers to the same switch asset, so a change after the play began is still seen.
    closing.smartEnabled = MakeSwitch("Closing", true);
    auto& late = AddFeedback("Late")->Add<RecordingData>();
    late.tag = "opening";
    late.useTavikBool = true;
    late.smartEnabled = MakeSwitch("Opening", false);

    game::Feedback::Execute("Flip");
    game::Feedback::Execute("Late");
    closing.smartEnabled->SetValue(false);
    late.smartEnabled->SetValue(true);
    world.engine.StepFrame();
    // The entry gate is read once before PreExecute and again before Execute. Open then closed
    // leaves only the first call, closed then open only the second, so an entry cannot rely on its
    // PreExecute having run.
    EXPECT_EQ(*closing.log, Log({"closing:pre"}));
    EXPECT_EQ(*late.log, Log({"opening:exec"}));
}

TEST_F(FeedbackTest, ARetriggerLockDropsPlaysOfTheSameNameForItsGameTime) {
    auto* asset = AddFeedback("Hit");
    auto& entry = asset->Add<RecordingData>();
    asset->retriggerDelay = 0.5f;
    game::Feedback::Execute("Hit");
    world.engine.StepFrames(10);  // 0.2 s
    // A play inside the lock still returns its clones, but neither of their calls runs.
    auto dropped = game::Feedback::Execute("Hit");
    EXPECT_EQ(dropped->feedbacks.size(), 1u);
    EXPECT_TRUE(game::Feedback::IsLocked("Hit"));

    // Time stopped: the lock does not run out.
    engine::Time::set_timeScale(0);
    world.engine.StepFrames(50);
    EXPECT_TRUE(game::Feedback::IsLocked("Hit"));
    engine::Time::set_timeScale(1);
    // A frame is 0.02 s, so 16 more make 0.2 + 0.32 = 0.52 s of game time, just past the 0.5 s
    // lock. The 50 frames at time scale 0 add nothing.
    world.engine.StepFrames(16);
    EXPECT_FALSE(game::Feedback::IsLocked("Hit"));
    game::Feedback::Execute("Hit");
    world.engine.StepFrame();
    EXPECT_EQ(*entry.log, Log({"entry:pre", "entry:exec", "entry:pre", "entry:exec"}));
}

TEST_F(FeedbackTest, AMissingNameDoesNotReleaseTheLocksOfOthers) {
    auto* asset = AddFeedback("Hit");
    auto& entry = asset->Add<RecordingData>();
    asset->retriggerDelay = 0.5f;
    game::Feedback::Execute("Hit");
    game::Feedback::Execute("Hit_Player");  // never authored: rebuilds the name table
    // No frame has passed, so the lock is still on and this play must be dropped. A table rebuild
    // that lost the locks would log a second "entry:pre".
    game::Feedback::Execute("Hit");
    world.engine.StepFrame();
    EXPECT_EQ(*entry.log, Log({"entry:pre", "entry:exec"}));
}

TEST_F(FeedbackTest, AssetsAddedAfterARebuildAreFoundAtTheNextMiss) {
    AddFeedback("Hit")->Add<RecordingData>();
    game::Feedback::Execute("Hit");
    // Added after the first play built the table, so only a new search at the miss can find it.
    auto& later = AddFeedback("Victory")->Add<RecordingData>();
    game::Feedback::Execute("Victory");
    EXPECT_EQ(*later.log, Log({"entry:pre"}));
    ASSERT_TRUE(game::Feedback::FeedbackNames().has_value());
    // The names list still holds only the first name although the later asset has just played, so
    // it does not tell which names can be played.
    EXPECT_EQ(*game::Feedback::FeedbackNames(), std::vector<std::string>({"Hit"}));
}

TEST_F(FeedbackTest, AnAssetThatWentIsLookedUpAgainUnderItsName) {
    auto* old = AddFeedback("Hit");
    old->Add<RecordingData>();
    game::Feedback::Execute("Hit");
    // Both the game data's list and the registry let go of the old asset, so the name table's
    // entry is the only trace of it. The next play must notice that the asset is gone and search
    // by name again.
    world.gameData->feedbacks.clear();
    ASSERT_TRUE(engine::AssetRegistry::Remove(old));
    auto& fresh = AddFeedback("Hit")->Add<RecordingData>();
    game::Feedback::Execute("Hit");
    EXPECT_EQ(*fresh.log, Log({"entry:pre"}));
    EXPECT_FALSE(world.engine.log().Contains("Feedback Hit not found."));
}

TEST_F(FeedbackTest, TheRuntimeObjectOutlivesTheCallerUntilItsEntriesRan) {
    auto& entry = AddFeedback("Hit")->Add<RecordingData>();
    game::Feedback::Execute("Hit");  // result let go at once
    world.engine.StepFrame();
    // A runtime object freed too early would lose the Execute, or add ":orphan" to its record.
    EXPECT_EQ(*entry.log, Log({"entry:pre", "entry:exec"}));
}

TEST_F(FeedbackTest, WithoutARoutineHostOnlyPreExecuteRuns) {
    auto* asset = AddFeedback("Hit");
    auto& entry = asset->Add<RecordingData>();
    asset->retriggerDelay = 1;
    world.gameData->IsQuitting = true;
    // With the quitting flag set and the host reset, no routine can be started, so there is
    // nothing to carry a play to the end of the frame.
    game::TavikCoroutiner::ResetForTests();
    game::Feedback::Execute("Hit");
    game::Feedback::Execute("Hit");
    world.engine.StepFrame();
    // Two PreExecute records show that the lock of 1 s was not taken either: without a host,
    // nothing could time its release.
    EXPECT_EQ(*entry.log, Log({"entry:pre", "entry:pre"}));
    // Cleared again before the fixture is torn down.
    world.gameData->IsQuitting = false;
}

}  // namespace
}  // namespace feedbacktest

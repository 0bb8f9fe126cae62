/*
 * Drives a MissionManager, and the panel that shows its mission, through the counters and events
 * of the test world's shared data. A manager gets two missions and one engine frame to start; from
 * then on level loads draw the next mission by the stored index, while counter writes move its
 * progress and raise refresh. What a test sets before AddManager, such as the level, the index or
 * a saved text, decides what that first frame does. The panel tests extend the same fixture and
 * add the panel after the manager, so it finds whatever mission is already running.
 */
#include "ui/MetaTestWorld.h"

#include "ui/meta/MissionManager.h"
#include "ui/meta/UIMission.h"

#include "engine/core/Lifetime.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using engine::PlayerPrefs;
using MissionData = MissionManager::MissionData;

// Counts refresh signals, by which the tests tell a counter that is still watched from one that
// was let go.
class MissionManagerTest : public MetaTestWorld {
protected:
    // Missions on an all-time total and on a per-match counter, with fixed targets.
    MissionManager* AddManager() {
        // The missions and the subscription must be in place before the frame is stepped, because
        // the manager restores or draws its mission in that frame. Equal ends such as {5, 5} fix
        // the target, so no expectation hangs on a random draw.
        auto* manager = engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
        manager->missions = {{"Take over %x% towers", data->takeOverTotal, {5, 5}},
                             {"Defeat %x% enemies, %x% in all", data->frags, {12, 12}}};
        manager->refresh.Subscribe([this] { ++refreshes; });
        engine.StepFrame();
        return manager;
    }
    // Dispatches the event alone and loads nothing, so a test sets the level number itself
    // beforehand.
    void LevelLoaded() { data->onLevelLoaded->Dispatch(); }

    int refreshes = 0;
};

// The index rises by one with each draw: to 1 for the towers, to 2 for the kills, then to 3 and 4
// for draws that find no entry left.
TEST_F(MissionManagerTest, NoMissionOnTheFirstLevelThenMissionsInTheAuthoredOrder) {
    Set(data->takeOverTotal, 40);
    MissionManager* manager = AddManager();
    EXPECT_FALSE(manager->currentMission);
    EXPECT_FALSE(PlayerPrefs::HasKey(MissionManager::SavedMissionKey));
    EXPECT_EQ(data->missionIndex->value(), 0);

    Set(data->levelNumber, 2);
    LevelLoaded();
    ASSERT_TRUE(manager->currentMission);
    // An all-time total counts from its value at the draw.
    EXPECT_EQ(manager->currentMission->start, 40);
    EXPECT_EQ(manager->currentMission->target, 5);
    EXPECT_EQ(PlayerPrefs::GetString(MissionManager::SavedMissionKey), R"({"missionIndex":0,"start":40,"target":5})");
    EXPECT_EQ(data->missionIndex->value(), 1);

    // A running mission stays over level loads.
    LevelLoaded();
    EXPECT_EQ(data->missionIndex->value(), 1);
    // The total goes from 40 to 45, and 45 - 40 meets the target of 5.
    Add(data->takeOverTotal, 5);
    EXPECT_TRUE(manager->currentMission->IsDone());
    LevelLoaded();
    ASSERT_TRUE(manager->currentMission);
    EXPECT_EQ(manager->currentMission->data.variable.Get(), data->frags.Get());
    // A per-match counter counts from its reset, so kills made earlier in the match count.
    EXPECT_EQ(manager->currentMission->start, 0);

    // After the last mission none runs, and the index still counts each draw.
    Set(data->frags, 12);
    // Twelve kills from a start of 0 meet the target, so this load ends the mission and draws at
    // index 2, which is past the two authored entries.
    LevelLoaded();
    EXPECT_FALSE(manager->currentMission);
    EXPECT_EQ(data->missionIndex->value(), 3);
    LevelLoaded();
    EXPECT_EQ(data->missionIndex->value(), 4);
}

TEST_F(MissionManagerTest, ProgressIsWatchedUntilTheTargetAndTheMissionStaysDoneUntilTheNextLoad) {
    Set(data->levelNumber, 2);
    Set(data->missionIndex, 1);
    // On level 2 with the index at 1, the starting frame draws the kill mission by itself, without
    // a level load event.
    MissionManager* manager = AddManager();
    ASSERT_TRUE(manager->currentMission);
    // Each %x% in the caption is replaced by the target, not just the first.
    EXPECT_EQ(manager->currentMission->Caption(), "Defeat 12 enemies, 12 in all");
    // Taken after the start, so the comparison covers the loop's writes and not what the draw may
    // have raised.
    const int before = refreshes;
    for (int kill = 1; kill <= 12; ++kill) {
        Add(data->frags, 1);
        EXPECT_EQ(manager->currentMission->Left(), 12 - kill);
    }
    // The twelfth kill, which completes the mission, still refreshes; letting go of the counter
    // comes after it.
    EXPECT_EQ(refreshes, before + 12);
    EXPECT_TRUE(manager->currentMission->IsDone());
    // Done: the counter is no longer watched, and what is left goes below 0 (the panel hides it).
    Add(data->frags, 1);
    EXPECT_EQ(refreshes, before + 12);
    // Start 0 plus target 12 minus 13 kills.
    EXPECT_EQ(manager->currentMission->Left(), -1);
    EXPECT_TRUE(manager->currentMission);
}

TEST_F(MissionManagerTest, ASavedMissionSurvivesARestart) {
    // Stored before the manager exists, since the text is read while it starts. The level is left
    // alone: restoring does not depend on a level that allows a draw.
    PlayerPrefs::SetString(MissionManager::SavedMissionKey, R"({"missionIndex":1,"start":3,"target":7})");
    Set(data->frags, 5);
    MissionManager* manager = AddManager();
    ASSERT_TRUE(manager->currentMission);
    EXPECT_EQ(manager->currentMission->data.caption, "Defeat %x% enemies, %x% in all");
    // Start and target come from the saved text, not from the counter's present 5 or the authored
    // target of 12.
    EXPECT_EQ(manager->currentMission->start, 3);
    EXPECT_EQ(manager->currentMission->target, 7);
    // 3 + 7 - 5 = 5 kills to go.
    EXPECT_EQ(manager->currentMission->Left(), 5);
    Add(data->frags, 1);
    // Restoring raises no refresh of its own; the one counted comes from the write just made.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(MissionManagerTest, AnUnreadableSavedMissionIsTreatedAsAbsent) {
    // In order: no JSON, an array in place of an object, no target, an index given as text, an
    // index one past the two missions, a negative index, a target of 0, a target of 2^32 that does
    // not fit 32 bits, and an index that is not whole.
    const char* texts[] = {
        "not json",
        "[1,2,3]",
        R"({"missionIndex":0,"start":3})",
        R"({"missionIndex":"0","start":3,"target":7})",
        R"({"missionIndex":2,"start":3,"target":7})",
        R"({"missionIndex":-1,"start":3,"target":7})",
        R"({"missionIndex":0,"start":3,"target":0})",
        R"({"missionIndex":0,"start":3,"target":4294967296})",
        R"({"missionIndex":0.5,"start":3,"target":7})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString(MissionManager::SavedMissionKey, text);
        // Cleared for each text, otherwise the warning of an earlier one would satisfy the check
        // below.
        engine.log().Clear();
        auto* manager = engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
        manager->missions = {{"Take over %x% towers", data->takeOverTotal, {5, 5}},
                             {"Defeat %x% enemies", data->frags, {12, 12}}};
        engine.StepFrame();
        EXPECT_FALSE(manager->currentMission);
        EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "SavedMission")) << "no warning";
        // Level 1 draws nothing, so the stored text stays for a look.
        EXPECT_EQ(PlayerPrefs::GetString(MissionManager::SavedMissionKey), text);
        // Removed at once, so that the next text meets one manager and not also those of the
        // earlier rounds.
        engine::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(MissionManagerTest, ASetterStartsAMissionOnceWithoutStoringIt) {
    MissionManager* manager = AddManager();
    auto* setter = engine::GameObject::Create("Setter")->AddComponent<MissionSetter>();
    setter->data = {"Merge %x% soldiers", data->mergeTotal, {2, 2}};
    // Written before the setter runs, because the mission takes its start from the total at that
    // moment.
    Set(data->mergeTotal, 9);
    setter->Set();
    ASSERT_TRUE(manager->currentMission);
    EXPECT_EQ(manager->currentMission->start, 9);
    // Starting a mission raises one refresh, and the merge below adds the second.
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(MissionManager::SavedMissionKey));
    Add(data->mergeTotal, 1);
    EXPECT_EQ(refreshes, 2);

    setter->Reset();
    EXPECT_FALSE(manager->currentMission);
    // No longer watched once cleared; and a setter sets only once.
    Add(data->mergeTotal, 1);
    EXPECT_EQ(refreshes, 2);
    // Reset clears the mission but does not arm the setter again.
    setter->Set();
    EXPECT_FALSE(manager->currentMission);
}

TEST_F(MissionManagerTest, AReplacedMissionNoLongerWatchesItsCounter) {
    Set(data->levelNumber, 2);
    Set(data->missionIndex, 1);
    MissionManager* manager = AddManager();
    ASSERT_TRUE(manager->currentMission);
    ASSERT_EQ(manager->currentMission->data.variable.Get(), data->frags.Get());
    // Takes the place of the running kill mission without waiting for it to be done.
    manager->StartMission({"Merge %x% soldiers", data->mergeTotal, {2, 2}});
    const int before = refreshes;
    Add(data->frags, 1);
    EXPECT_EQ(refreshes, before) << "the replaced mission's counter still refreshes";
    Add(data->mergeTotal, 2);
    // Adding 2 is a single write, so it gives one refresh although it covers the whole target.
    EXPECT_EQ(refreshes, before + 1);
    EXPECT_TRUE(manager->currentMission->IsDone());
    // Done, it gives way to a draw at the next level load.
    Set(data->missionIndex, 0);
    // The draw at the start had moved the index to 2, where no mission is left; back at 0, this
    // load finds the towers again.
    LevelLoaded();
    ASSERT_TRUE(manager->currentMission);
    EXPECT_EQ(manager->currentMission->data.variable.Get(), data->takeOverTotal.Get());
}

// The panel: caption, fill and count, the done state, and its slides.
class UIMissionTest : public MissionManagerTest {
protected:
    // Builds the panel inactive and activates it once its references are set, so that its first
    // enabling already has the texts, the fill and the containers to work on. The frame stepped
    // afterwards lets it start. Placed at x = 0, it has its open position there.
    UIMission* AddPanel() {
        engine::RectTransform* rect = AddRect("Mission", canvasObject->transform(), {0, 0}, {400, 200});
        engine::GameObject* object = rect->gameObject();
        object->SetActive(false);
        auto* group = object->AddComponent<engine::CanvasGroup>();
        auto* text = AddRect("Caption", rect->transform(), {}, {400, 60})->gameObject()->AddComponent<engine::Text>();
        auto* number = AddRect("Left", rect->transform(), {}, {400, 60})->gameObject()->AddComponent<engine::Text>();
        auto* fill = AddRect("Fill", rect->transform(), {}, {400, 20})->gameObject()->AddComponent<engine::Image>();
        auto* left = engine::GameObject::Create("Left Container");
        auto* done = engine::GameObject::Create("Done Container");
        auto* panel = object->AddComponent<UIMission>();
        panel->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
        panel->textMesh = engine::Ref<engine::Text>(text);
        panel->numberLeft = engine::Ref<engine::Text>(number);
        panel->slider = engine::Ref<engine::Image>(fill);
        panel->leftContainer = engine::Ref<engine::GameObject>(left);
        panel->validateContainer = engine::Ref<engine::GameObject>(done);
        object->SetActive(true);
        engine.StepFrame();
        return panel;
    }
    // 0 when fully open and -kSlideDistance when fully closed, with values between them during a
    // slide.
    float X(UIMission* panel) { return panel->transform()->localPosition().x; }
};

TEST_F(UIMissionTest, ShowsTheMissionAndSlidesClosedWhenDone) {
    Set(data->levelNumber, 2);
    Set(data->missionIndex, 1);
    // The manager comes first, so a mission is running when the panel is enabled.
    AddManager();
    UIMission* panel = AddPanel();
    // Shown with the mission from its first enabling; its authored place is the open one.
    EXPECT_EQ(panel->canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(panel->numberLeft->text(), "12");
    EXPECT_TRUE(panel->isOpened);

    Add(data->frags, 3);
    EXPECT_EQ(panel->textMesh->text(), "Defeat 12 enemies, 12 in all");
    EXPECT_EQ(panel->numberLeft->text(), "9");
    // The fill shows what is done, 3 of 12, while the number shows the 9 left.
    EXPECT_FLOAT_EQ(panel->slider->fillAmount(), 0.25f);
    EXPECT_TRUE(panel->leftContainer->activeSelf());
    EXPECT_FALSE(panel->validateContainer->activeSelf());

    Add(data->frags, 9);
    EXPECT_EQ(panel->numberLeft->text(), "0");
    EXPECT_TRUE(panel->isValidated);
    EXPECT_FALSE(panel->leftContainer->activeSelf());
    EXPECT_TRUE(panel->validateContainer->activeSelf());
    // The state flips at once with the last kill; the position follows over the slide, hence the
    // 0.6 s before it is checked.
    EXPECT_FALSE(panel->isOpened);
    engine.StepSeconds(0.6f);
    EXPECT_NEAR(X(panel), -UIMission::kSlideDistance, 0.01f);
}

TEST_F(UIMissionTest, WithoutAMissionThePanelStaysHidden) {
    AddManager();
    UIMission* panel = AddPanel();
    EXPECT_EQ(panel->canvasGroup->alpha(), 0.0f);
    // Enabling the panel a second time must not reveal it either, as there is still no mission to
    // show.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->canvasGroup->alpha(), 0.0f);
}

TEST_F(UIMissionTest, AMissionNotYetBegunOpensThePanelWhichClosesAfterSevenSeconds) {
    Set(data->levelNumber, 2);
    Set(data->missionIndex, 1);
    MissionManager* manager = AddManager();
    UIMission* panel = AddPanel();
    // The panel starts open, so it is closed first to make a later opening visible.
    panel->Close();
    engine.StepSeconds(0.6f);
    ASSERT_NEAR(X(panel), -UIMission::kSlideDistance, 0.01f);

    // Some progress: refreshed without opening.
    Add(data->frags, 1);
    EXPECT_FALSE(panel->isOpened);

    // A fresh mission (no progress) opens it.
    manager->StartMission({"Take over %x% towers", data->takeOverTotal, {3, 3}});
    EXPECT_TRUE(panel->isOpened);
    EXPECT_EQ(panel->numberLeft->text(), "3");
    engine.StepSeconds(0.6f);
    EXPECT_NEAR(X(panel), 0.0f, 0.01f);
    // 0.6 + 6.0 = 6.6 s since opening, still short of seven; the next second brings it to 7.6.
    engine.StepSeconds(6.0f);
    EXPECT_TRUE(panel->isOpened);
    engine.StepSeconds(1.0f);
    EXPECT_FALSE(panel->isOpened);

    // Game time: a stopped clock holds the automatic close back.
    panel->Toggle();
    engine::Time::set_timeScale(0);
    // Eight seconds would be enough to close the panel if the wait ran on real time.
    engine.StepSeconds(8.0f);
    EXPECT_TRUE(panel->isOpened);
    engine::Time::set_timeScale(1);
    // With the clock running again the wait goes on to its end; opening by Toggle closes by itself
    // just as opening for a mission does.
    engine.StepSeconds(7.1f);
    EXPECT_FALSE(panel->isOpened);
}

}  // namespace
}  // namespace game::testing

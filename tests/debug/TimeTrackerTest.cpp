/*
 * Checks the time tracker's record against a clock that the tests set by hand, then the component
 * that removes world texts as frames pass. Tests that count time go through TriggerAt, which moves
 * the fixture's time and then hands the record a trigger, so the time spent comes from differences
 * between set times. The text-form tests write a record out and read it back, or feed in broken
 * text and expect no record plus a logged warning. The world text tests build a small engine, step
 * frames and look at which references still point to a living object.
 */
#include "debug/TimeTracker.h"
#include "debug/WorldTextCleaner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/text/CultureInfo.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Joins a calendar day and the minutes since its midnight. Minutes past 59 roll over into hours,
// so 61min gives 01:01.
LocalDateTime At(year_month_day date, minutes time) {
    return LocalDateTime{local_days{date}.time_since_epoch() + time};
}

// A clock the test moves by hand, with the invariant culture so day names are fixed.
class TimeTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::CultureInfo::SetCurrent(engine::CultureInfo::Invariant());
        // The lambda reads now at each call, so assigning now is enough to move the clock.
        TimeTrackerClock::Set([this] { return now; });
    }
    void TearDown() override {
        // The installed clock holds a pointer to this fixture, so it is replaced before the
        // fixture is destroyed; a later read would otherwise go through a dangling pointer.
        TimeTrackerClock::Set({});
        engine::CultureInfo::ResetCurrent();
    }
    // The time is set before the trigger because the record takes its time from the clock and is
    // not handed one. With the default limit the tests count a gap of 4 minutes and drop one of 6.
    void TriggerAt(LocalDateTime time, double maxMinutes = TimeTrackerSettings{}.MaximumMinutesBetweenTriggers) {
        now = time;
        record.NewTriggerReceived(maxMinutes);
    }

    // Tests that read the record before any trigger get this day, 29 December 2026, as today.
    LocalDateTime now = At(2026y / December / 29, 10h);
    TimeTrackerInfo record;
};

TEST_F(TimeTrackerTest, ShortGapsCountLongGapsOnlyMoveTheLastTrigger) {
    record.AllTasks.push_back({"Bots", 0us});
    record.AllTasks.push_back({"Towers", 0us});
    // Index 1 makes Towers current, so counted time must land there and leave Bots at zero.
    record.CurrentTaskIndex = 1;
    const LocalDateTime start = At(2026y / December / 29, 10h);

    // The first trigger of a fresh record is measured from the smallest date: far over the gap.
    TriggerAt(start);
    EXPECT_EQ(record.TotalTimeSpendOnProject, 0us);
    // Stored although nothing was counted, so that the next gap starts here.
    EXPECT_EQ(record.LastTrigger, start);

    TriggerAt(start + 4min);
    TriggerAt(start + 10min);  // 6 minutes: nothing
    // 10:00 to 10:04 counts as 4 minutes. 10:04 to 10:10 is over the limit and adds nothing, yet
    // the last trigger still moves to 10:10.
    EXPECT_EQ(record.GetTotalTimeOnProject(), 4min);
    EXPECT_EQ(record.AllTasks[1].GetTimeSpendOnTask(), 4min);
    EXPECT_EQ(record.AllTasks[0].GetTimeSpendOnTask(), 0us);
    ASSERT_EQ(record.DailyTasks.size(), 1u);
    EXPECT_EQ(record.DailyTasks[0].TaskName, "12/29/2026");
    EXPECT_EQ(record.GetCurrentDailyTimeOnProject(), 4min);
    EXPECT_EQ(record.LastTrigger, start + 10min);

    // A wider setting counts the same gap; a clock set back subtracts.
    TriggerAt(start + 16min, 6);
    TriggerAt(start + 15min);
    // With a limit of 6 the gap from 10:10 to 10:16 counts, giving 4 + 6 = 10. The step back to
    // 10:15 adds -1, which leaves 9.
    EXPECT_EQ(record.TotalTimeSpendOnProject, 9min);

    // Past midnight the time goes to the new day's task.
    TriggerAt(At(2026y / December / 30, 0min));
    // The jump from 10:15 to midnight was too long to count and only moved the last trigger, so
    // the new day holds just these 2 minutes.
    TriggerAt(At(2026y / December / 30, 2min));
    ASSERT_EQ(record.DailyTasks.size(), 2u);
    EXPECT_EQ(record.DailyTasks[1].TaskName, "12/30/2026");
    EXPECT_EQ(record.DailyTasks[1].TimeSpendOnTask, 2min);
}

TEST_F(TimeTrackerTest, TimeWithoutTasksGoesToAThrowAwayDefault) {
    TriggerAt(now);
    TriggerAt(now + 3min);
    EXPECT_EQ(record.TotalTimeSpendOnProject, 3min);
    EXPECT_TRUE(record.AllTasks.empty());
    // With an empty list the getter still returns a reference, to a task that is not stored in
    // AllTasks and shows none of the 3 minutes counted in the total.
    TimeTrackerTask& current = record.CurrentTask();
    EXPECT_EQ(current.TaskName, "Default");
    EXPECT_EQ(current.TimeSpendOnTask, 0us);
    record.set_CurrentTask(current);
    // The throw-away task is not found in the list, so the index becomes -1.
    EXPECT_EQ(record.CurrentTaskIndex, -1);
}

TEST_F(TimeTrackerTest, KeepsTheLastHundredTriggersOldestFirst) {
    const LocalDateTime start = now;
    // i runs from 0 to 100, which makes 101 triggers: the one at minute 0 drops out and minutes 1
    // to 100 remain.
    for (int i = 0; i < 101; ++i) TriggerAt(start + minutes(i));
    ASSERT_EQ(record.Last100Triggers.size(), 100u);
    EXPECT_EQ(record.Last100Triggers.front(), start + 1min);
    EXPECT_EQ(record.Last100Triggers.back(), start + 100min);
}

TEST_F(TimeTrackerTest, CurrentIndexesAreMendedOnRead) {
    // A fresh record's daily task is today's, added on read.
    EXPECT_EQ(record.CurrentDailyTask().TaskName, "12/29/2026");
    EXPECT_EQ(record.DailyTasks.size(), 1u);

    record.DailyTasks.push_back({"other", 1min});
    record.CurrentDailyTaskIndex = -1;
    // -1 is out of range, so the read falls back to the first entry and writes 0 into the index.
    // Comparing addresses shows that the getter returns the stored task and not a copy.
    EXPECT_EQ(&record.CurrentDailyTask(), &record.DailyTasks[0]);
    EXPECT_EQ(record.CurrentDailyTaskIndex, 0);

    // Works on the daily tasks: today's sits at 0 and "other" at 1, so the one added for the given
    // date gets index 2.
    record.SetCurrentTask(At(2027y / January / 2, 0min));
    EXPECT_EQ(record.CurrentDailyTaskIndex, 2);
    EXPECT_EQ(record.CurrentDailyTask().TaskName, "01/02/2027");
    EXPECT_EQ(record.CurrentTaskIndex, 0);  // the task list is not touched

    record.AllTasks.push_back({"A", 0us});
    // 7 is past the end of a list of one, and is mended to 0 in the same way as a negative index.
    record.CurrentTaskIndex = 7;
    EXPECT_EQ(&record.CurrentTask(), &record.AllTasks[0]);
    EXPECT_EQ(record.CurrentTaskIndex, 0);
    const TimeTrackerTask copy = record.AllTasks[0];
    record.set_CurrentDailyTask(copy);  // a copy is not one of the list's tasks
    EXPECT_EQ(record.CurrentDailyTaskIndex, -1);
}

TEST_F(TimeTrackerTest, TextFormRoundTripsWithoutTheComputedTasks) {
    // Markup characters, an absent name, a fraction of a second and a negative time are details
    // that a text form could easily lose.
    record.AllTasks.push_back({"Bots & <towers>", 90s + 250ms});
    record.AllTasks.push_back({std::nullopt, -2s});
    record.CurrentTaskIndex = 1;
    record.StopWatchRunning = true;
    // Comes to 01:01:05.125, so the milliseconds have to survive as well.
    record.StopWatchStart = At(2026y / December / 1, 61min) + 5s + 125ms;
    TriggerAt(now);
    TriggerAt(now + 4min);

    const std::optional<std::string> text = TimeTrackerSerializationHelper::Serialize(&record);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("<TimeTrackerInfo>"), std::string::npos);
    // The bracket in the pattern matters: CurrentTaskIndex is stored, and a search for the bare
    // word would match it.
    EXPECT_EQ(text->find("CurrentTask>"), std::string::npos);
    EXPECT_EQ(text->find("CurrentDailyTask>"), std::string::npos);
    EXPECT_LT(text->find("<LastTrigger>"), text->find("<StopWatchStart>"));

    const std::optional<TimeTrackerInfo> back = TimeTrackerSerializationHelper::Deserialize<TimeTrackerInfo>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->LastTrigger, record.LastTrigger);
    EXPECT_EQ(back->StopWatchStart, record.StopWatchStart);
    EXPECT_EQ(back->StopWatchRunning, true);
    EXPECT_EQ(back->CurrentTaskIndex, 1);
    ASSERT_EQ(back->AllTasks.size(), 2u);
    EXPECT_EQ(back->AllTasks[0].TaskName, "Bots & <towers>");
    EXPECT_EQ(back->AllTasks[0].TimeSpendOnTask, 90s + 250ms);
    EXPECT_FALSE(back->AllTasks[1].TaskName);
    // This task was current while the 4-minute gap was counted, so it holds -2 s + 4 min = 3 min
    // 58 s.
    EXPECT_EQ(back->AllTasks[1].TimeSpendOnTask, -2s + 4min);
    ASSERT_EQ(back->DailyTasks.size(), 1u);
    EXPECT_EQ(back->DailyTasks[0].TaskName, record.DailyTasks[0].TaskName);
    EXPECT_EQ(back->Last100Triggers, record.Last100Triggers);
    EXPECT_EQ(back->TotalTimeSpendOnProject, 4min);

    // The smallest date survives too.
    const TimeTrackerInfo fresh;
    EXPECT_EQ(TimeTrackerSerializationHelper::Deserialize<TimeTrackerInfo>(
                  TimeTrackerSerializationHelper::Serialize(&fresh))
                  ->LastTrigger,
              kMinLocalDateTime);

    const TimeTrackerSettings settings{7.25};
    EXPECT_EQ(TimeTrackerSerializationHelper::Deserialize<TimeTrackerSettings>(
                  TimeTrackerSerializationHelper::Serialize(&settings))
                  ->MaximumMinutesBetweenTriggers,
              7.25);
}

TEST_F(TimeTrackerTest, NoTextOrAnUnreadableOneIsAbsent) {
    EXPECT_FALSE(TimeTrackerSerializationHelper::Serialize<TimeTrackerInfo>(nullptr));
    EXPECT_FALSE(TimeTrackerSerializationHelper::Deserialize<TimeTrackerInfo>(std::nullopt));
    EXPECT_FALSE(TimeTrackerSerializationHelper::Deserialize<TimeTrackerInfo>(std::string()));

    // Besides the two marked cases these hold an index too large for a 32-bit int, a 30 February,
    // a total time and a list entry that are refused, a duration with seven decimals, and a flag
    // that is neither true nor false.
    const char* unreadable[] = {
        "<TimeTrackerInfo><LastTrigger>",                                           // cut short
        "<TimeTrackerTask><TaskName>a</TaskName></TimeTrackerTask>",                // another type
        "<TimeTrackerInfo><CurrentTaskIndex>9999999999</CurrentTaskIndex></TimeTrackerInfo>",
        "<TimeTrackerInfo><LastTrigger>2026-02-30T00:00:00</LastTrigger></TimeTrackerInfo>",
        "<TimeTrackerInfo><TotalTimeSpendOnProject>PT5M</TotalTimeSpendOnProject></TimeTrackerInfo>",
        "<TimeTrackerInfo><Last100Triggers><dateTime>x</dateTime></Last100Triggers></TimeTrackerInfo>",
        "<TimeTrackerInfo><AllTasks><TimeTrackerTask><TimeSpendOnTask>PT1.1234567S</TimeSpendOnTask>"
        "</TimeTrackerTask></AllTasks></TimeTrackerInfo>",
        "<TimeTrackerInfo><StopWatchRunning>yes</StopWatchRunning></TimeTrackerInfo>",
    };
    for (const char* text : unreadable) {
        // Each text gets its own capture, so a warning logged for one cannot satisfy the check for
        // the next.
        engine::LogCapture log;
        EXPECT_FALSE(TimeTrackerSerializationHelper::Deserialize<TimeTrackerInfo>(std::string(text))) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "TimeTrackerInfo text does not read")) << text;
    }

    // Missing members keep their defaults.
    const auto partial = TimeTrackerSerializationHelper::Deserialize<TimeTrackerInfo>(
        std::string("<TimeTrackerInfo><CurrentTaskIndex>3</CurrentTaskIndex></TimeTrackerInfo>"));
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->CurrentTaskIndex, 3);
    EXPECT_EQ(partial->LastTrigger, kMinLocalDateTime);
}

TEST(WorldTextCleanerTest, RemovesWorldTextsOfTheFrameAndLeavesCanvasTexts) {
    engine::testing::TestEngine engine;
    engine::GameObject::Create("Cleaner")->AddComponent<WorldTextCleaner>();
    engine::Ref<engine::GameObject> label = engine::GameObject::Create("Label");
    label->AddComponent<engine::Text>();
    engine::Ref<engine::GameObject> world = engine::GameObject::Create("World");
    world->AddComponent<engine::WorldText>();
    engine::Ref<engine::GameObject> hidden = engine::GameObject::Create("Hidden");
    hidden->AddComponent<engine::WorldText>();
    // An inactive object has to go too, so the search must not stop at active ones.
    hidden->SetActive(false);

    engine.StepFrame();
    engine.StepFrame();
    EXPECT_TRUE(label);
    EXPECT_FALSE(world);
    EXPECT_FALSE(hidden);
}

// Made during a frame's updates, gone once they are over.
class SpawnsWorldText : public engine::Behaviour {
public:
    void OnFrame() override {
        // Keeps it to one text, however many frames are stepped.
        if (made) return;
        made = true;
        spawned = engine::GameObject::Create("Spawned");
        spawned->AddComponent<engine::WorldText>();
    }
    bool made = false;
    engine::Ref<engine::GameObject> spawned;
};

TEST(WorldTextCleanerTest, RemovesTextsMadeInTheSameFrame) {
    engine::testing::TestEngine engine;
    engine::GameObject::Create("Cleaner")->AddComponent<WorldTextCleaner>();
    auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<SpawnsWorldText>();
    // A single step has to cover both the creation in OnFrame and the removal.
    engine.StepFrame();
    // Proves that a text was made at all; without this, a spawner that never ran could pass the
    // next check.
    EXPECT_TRUE(spawner->made);
    EXPECT_FALSE(spawner->spawned);
}

}  // namespace
}  // namespace game

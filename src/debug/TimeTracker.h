#pragma once

#include <pugixml.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Local wall-clock time, as the developer's calendar shows it.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;
using TimeSpan = std::chrono::microseconds;

// The smallest date: 0001-01-01 00:00.
inline constexpr LocalDateTime kMinLocalDateTime{
    std::chrono::local_days{std::chrono::year{1} / std::chrono::January / 1}.time_since_epoch()};

// The local time the time tracker reads. Tests set their own; an empty function goes back to the
// system clock.
class TimeTrackerClock {
public:
    static LocalDateTime Now();
    static void Set(std::function<LocalDateTime()> clock);
};

class TimeTrackerTask {
public:
    std::optional<std::string> TaskName;
    TimeSpan TimeSpendOnTask{0};

    TimeSpan GetTimeSpendOnTask() const { return TimeSpendOnTask; }
};

class TimeTrackerSettings {
public:
    // The longest gap between two triggers that still counts as work.
    double MaximumMinutesBetweenTriggers = 5;
};

// Counts the time spent on the project, per task and per day, from a stream of triggers.
class TimeTrackerInfo {
public:
    static constexpr std::size_t kMaxKeptTriggers = 100;

    LocalDateTime LastTrigger = kMinLocalDateTime;
    LocalDateTime StopWatchStart = kMinLocalDateTime;
    int CurrentTaskIndex = 0;
    std::vector<TimeTrackerTask> AllTasks;
    // One task per day, named after the day's short date text.
    std::vector<TimeTrackerTask> DailyTasks;
    int CurrentDailyTaskIndex = 0;
    // Oldest first.
    std::vector<LocalDateTime> Last100Triggers;
    bool StopWatchRunning = false;
    TimeSpan TotalTimeSpendOnProject{0};

    // Without tasks, a fresh "Default" task that is not kept: what is added to it is lost.
    // The reference lasts until the next change of the lists or the next read.
    TimeTrackerTask& CurrentTask();
    // The task's position in AllTasks (by identity), -1 when it is not one of them.
    void set_CurrentTask(const TimeTrackerTask& task);
    // Without daily tasks, adds today's.
    TimeTrackerTask& CurrentDailyTask();
    void set_CurrentDailyTask(const TimeTrackerTask& task);

    // The day's task, appended when the day has none yet.
    TimeTrackerTask& GetDailyTask(LocalDateTime date);
    // Makes the day's task the current daily task.
    void SetCurrentTask(LocalDateTime date);
    TimeSpan GetTotalTimeOnProject() const { return TotalTimeSpendOnProject; }
    TimeSpan GetCurrentDailyTimeOnProject() { return CurrentDailyTask().TimeSpendOnTask; }

    // Adds the time since the previous trigger when the gap is at most the given minutes. A clock
    // set back adds a negative time: the record stays the sum of what the clock said.
    void NewTriggerReceived(double maximalMinutesBetweenTriggers);

private:
    TimeTrackerTask _throwAwayTask;
};

// The records' XML text: the root element named after the record's type, one child per stored
// property in declaration order.
class TimeTrackerSerializationHelper {
public:
    template <class T>
    static std::optional<std::string> Serialize(const T* record);
    // None for no text or an empty one; a text that does not read as a T is treated as absent,
    // with a log line.
    template <class T>
    static std::optional<T> Deserialize(const std::optional<std::string>& text);
};

namespace timetracker_xml {
template <class T>
struct Codec;

template <>
struct Codec<TimeTrackerTask> {
    static constexpr const char* kName = "TimeTrackerTask";
    static void Write(const TimeTrackerTask& task, pugi::xml_node node);
    static bool Read(pugi::xml_node node, TimeTrackerTask& task, std::string& error);
};
template <>
struct Codec<TimeTrackerSettings> {
    static constexpr const char* kName = "TimeTrackerSettings";
    static void Write(const TimeTrackerSettings& settings, pugi::xml_node node);
    static bool Read(pugi::xml_node node, TimeTrackerSettings& settings, std::string& error);
};
template <>
struct Codec<TimeTrackerInfo> {
    static constexpr const char* kName = "TimeTrackerInfo";
    static void Write(const TimeTrackerInfo& info, pugi::xml_node node);
    static bool Read(pugi::xml_node node, TimeTrackerInfo& info, std::string& error);
};

// The document around a codec: the record's element under the declaration.
std::string WriteDocument(const char* rootName, const std::function<void(pugi::xml_node)>& write);
// False with the reason when the text is no document with that root or the codec refuses it.
bool ReadDocument(const std::string& text, const char* rootName,
                  const std::function<bool(pugi::xml_node, std::string&)>& read, std::string& error);
void LogUnreadable(const char* rootName, const std::string& error);
}  // namespace timetracker_xml

template <class T>
std::optional<std::string> TimeTrackerSerializationHelper::Serialize(const T* record) {
    if (!record) return std::nullopt;
    using C = timetracker_xml::Codec<T>;
    return timetracker_xml::WriteDocument(C::kName, [record](pugi::xml_node node) { C::Write(*record, node); });
}

template <class T>
std::optional<T> TimeTrackerSerializationHelper::Deserialize(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    using C = timetracker_xml::Codec<T>;
    T record;
    std::string error;
    const bool read = timetracker_xml::ReadDocument(
        *text, C::kName, [&record](pugi::xml_node node, std::string& why) { return C::Read(node, record, why); },
        error);
    if (!read) {
        timetracker_xml::LogUnreadable(C::kName, error);
        return std::nullopt;
    }
    return record;
}

}  // namespace game

/*
 * Adds up the time between triggers and turns the records into XML text and back.
 * NewTriggerReceived compares the clock with LastTrigger and, when the gap is short enough, books
 * it on the project total, the current task and the day's task. Two index members choose the
 * current tasks and are mended on access when out of range. The codecs write child elements
 * through small text formatters and read them by name through strict parsers; a failed parse stops
 * the reading and passes its message up to ReadDocument's caller.
 */
#include "debug/TimeTracker.h"

#include "engine/core/Log.h"
#include "engine/text/DateFormat.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <ctime>
#include <sstream>
#include <utility>

namespace game {

namespace chr = std::chrono;

namespace {

std::function<LocalDateTime()>& ClockSlot() {
    static std::function<LocalDateTime()> clock;
    return clock;
}

LocalDateTime SystemLocalNow() {
    const auto now = chr::system_clock::now();
    const std::time_t seconds = chr::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = chr::duration_cast<chr::microseconds>(now.time_since_epoch());
    // Shifts the UTC count by the zone's offset to get wall-clock time: with tm_gmtoff at 7200,
    // 10:00 UTC becomes 12:00.
    return LocalDateTime{sinceEpoch + chr::seconds(local.tm_gmtoff)};
}

template <class Vector, class Item>
int PositionOf(const Vector& items, const Item& item) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Compares addresses, not values: an equal copy from elsewhere gives -1.
        if (&items[i] == &item) return static_cast<int>(i);
    }
    return -1;
}

bool IndexInside(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

}  // namespace

LocalDateTime TimeTrackerClock::Now() {
    const auto& clock = ClockSlot();
    // An empty function, as before the first Set or after Set(nullptr), means the system clock.
    return clock ? clock() : SystemLocalNow();
}

void TimeTrackerClock::Set(std::function<LocalDateTime()> clock) { ClockSlot() = std::move(clock); }

// With no tasks it hands out a scratch task that is reset at each call, so time booked on it is
// lost while the project total still grows. Otherwise an index out of range, say from a read
// record or a task that wasn't in the list, goes back to the first task. The reference holds until
// AllTasks changes size.
TimeTrackerTask& TimeTrackerInfo::CurrentTask() {
    if (AllTasks.empty()) {
        _throwAwayTask = TimeTrackerTask{"Default", TimeSpan{0}};
        return _throwAwayTask;
    }
    if (!IndexInside(CurrentTaskIndex, AllTasks.size())) CurrentTaskIndex = 0;
    return AllTasks[static_cast<std::size_t>(CurrentTaskIndex)];
}

void TimeTrackerInfo::set_CurrentTask(const TimeTrackerTask& task) { CurrentTaskIndex = PositionOf(AllTasks, task); }

TimeTrackerTask& TimeTrackerInfo::CurrentDailyTask() {
    if (!IndexInside(CurrentDailyTaskIndex, DailyTasks.size())) CurrentDailyTaskIndex = 0;
    if (DailyTasks.empty()) return GetDailyTask(TimeTrackerClock::Now());
    return DailyTasks[static_cast<std::size_t>(CurrentDailyTaskIndex)];
}

void TimeTrackerInfo::set_CurrentDailyTask(const TimeTrackerTask& task) {
    CurrentDailyTaskIndex = PositionOf(DailyTasks, task);
}

// The date text is the key: time of day drops out, and a day without a task gets one with zero
// time. Adding can move the list, so earlier references into DailyTasks must not be kept across
// this call.
TimeTrackerTask& TimeTrackerInfo::GetDailyTask(LocalDateTime date) {
    const std::string name = engine::ShortDateText(chr::year_month_day{chr::floor<chr::days>(date)});
    for (TimeTrackerTask& task : DailyTasks) {
        if (task.TaskName == name) return task;
    }
    return DailyTasks.emplace_back(TimeTrackerTask{name, TimeSpan{0}});
}

void TimeTrackerInfo::SetCurrentTask(LocalDateTime date) { set_CurrentDailyTask(GetDailyTask(date)); }

// A gap at or under the limit counts in full, a longer one not at all. With a limit of 5, triggers
// at 10:00, 10:04 and 10:20 add 4 minutes and then nothing for the 16-minute pause.
void TimeTrackerInfo::NewTriggerReceived(double maximalMinutesBetweenTriggers) {
    const LocalDateTime now = TimeTrackerClock::Now();
    const TimeSpan elapsed = now - LastTrigger;
    if (chr::duration<double, std::ratio<60>>(elapsed).count() <= maximalMinutesBetweenTriggers) {
        TotalTimeSpendOnProject += elapsed;
        CurrentTask().TimeSpendOnTask += elapsed;
        // The whole gap goes to the day on which it ends: from 23:58 to 00:02, all 4 minutes fall
        // on the new day.
        GetDailyTask(now).TimeSpendOnTask += elapsed;
    }
    LastTrigger = now;
    // A record that was read may hold more than the limit, so the trimming loops; the oldest go
    // first.
    Last100Triggers.push_back(now);
    while (Last100Triggers.size() > kMaxKeptTriggers) Last100Triggers.erase(Last100Triggers.begin());
}

namespace timetracker_xml {

namespace {

std::string TwoDigits(unsigned value) { return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)}; }

// Takes 0 to 999999. Leading zeros are restored before trailing ones are cut: 5000 becomes
// "005000" and then ".005". Zero returns early, so the loop has a non-zero digit to stop at.
std::string FractionText(long long micros) {
    if (micros == 0) return {};
    std::string digits = std::to_string(micros);
    digits.insert(0, 6 - digits.size(), '0');
    while (digits.back() == '0') digits.pop_back();
    return "." + digits;
}

// "2026-12-29T04:10:05.25": the date and time as the calendar shows them, no zone.
std::string DateTimeText(LocalDateTime value) {
    // floor, not truncation, so a time before 1970 still gets the right day and a non-negative
    // time of day.
    const auto day = chr::floor<chr::days>(value);
    const chr::year_month_day date{day};
    const chr::hh_mm_ss<chr::microseconds> time{value - day};
    std::string year = std::to_string(static_cast<int>(date.year()));
    if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
    return year + "-" + TwoDigits(static_cast<unsigned>(date.month())) + "-" +
           TwoDigits(static_cast<unsigned>(date.day())) + "T" + TwoDigits(static_cast<unsigned>(time.hours().count())) +
           ":" + TwoDigits(static_cast<unsigned>(time.minutes().count())) + ":" +
           TwoDigits(static_cast<unsigned>(time.seconds().count())) + FractionText(time.subseconds().count());
}

// "PT240S", "-PT1.5S": the duration in seconds.
std::string DurationText(TimeSpan value) {
    // The sign is taken off first so that seconds and fraction split as positive numbers: -1500000
    // gives 1 and 500000, written "-PT1.5S".
    const bool negative = value.count() < 0;
    const long long micros = negative ? -value.count() : value.count();
    return std::string(negative ? "-" : "") + "PT" + std::to_string(micros / 1'000'000) + FractionText(micros % 1'000'000) +
           "S";
}

// Eats a text from the front; a method returns false on a mismatch, and the parsers give up at the
// first failure. It holds a view, so the text must outlive it.
class Cursor {
public:
    explicit Cursor(std::string_view text) : _text(text) {}

    bool Number(std::size_t digits, long long& out) {
        if (_text.size() < digits) return false;
        long long value = 0;
        for (std::size_t i = 0; i < digits; ++i) {
            const char c = _text[i];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        _text.remove_prefix(digits);
        out = value;
        return true;
    }
    // One or more digits, at most 15.
    bool Digits(long long& out, std::size_t& count) {
        // Counts up to 16 so that a run of more than 15 shows as too long instead of being cut.
        // Fifteen digits fit in a long long.
        count = 0;
        while (count < _text.size() && count < 16 && _text[count] >= '0' && _text[count] <= '9') ++count;
        if (count == 0 || count > 15) return false;
        return Number(count, out);
    }
    bool Take(char c) {
        if (_text.empty() || _text.front() != c) return false;
        _text.remove_prefix(1);
        return true;
    }
    bool AtEnd() const { return _text.empty(); }
    // ".25" after seconds, as microseconds; more than six digits is refused.
    bool Fraction(long long& micros) {
        micros = 0;
        if (!Take('.')) return true;
        long long value = 0;
        std::size_t count = 0;
        if (!Digits(value, count) || count > 6) return false;
        // Scales by the digits given: ".25" reads 25 with count 2, and four times ten makes
        // 250000.
        for (std::size_t i = count; i < 6; ++i) value *= 10;
        micros = value;
        return true;
    }

private:
    std::string_view _text;
};

// Wants fixed-width fields and nothing after the fraction, so a zone suffix fails at AtEnd. `out`
// is written on success only.
bool ParseDateTime(std::string_view text, LocalDateTime& out) {
    Cursor cursor(text);
    long long year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, micros = 0;
    if (!cursor.Number(4, year) || !cursor.Take('-') || !cursor.Number(2, month) || !cursor.Take('-') ||
        !cursor.Number(2, day) || !cursor.Take('T') || !cursor.Number(2, hour) || !cursor.Take(':') ||
        !cursor.Number(2, minute) || !cursor.Take(':') || !cursor.Number(2, second) || !cursor.Fraction(micros) ||
        !cursor.AtEnd())
        return false;
    const chr::year_month_day date{chr::year{static_cast<int>(year)}, chr::month{static_cast<unsigned>(month)},
                                   chr::day{static_cast<unsigned>(day)}};
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return false;
    out = LocalDateTime{chr::local_days{date}.time_since_epoch() + chr::hours(hour) + chr::minutes(minute) +
                        chr::seconds(second) + chr::microseconds(micros)};
    return true;
}

// Reads seconds and no other unit: "PT240S" passes, "PT4M" doesn't. The sign covers the fraction
// too, so "-PT1.5S" becomes -1500000.
bool ParseDuration(std::string_view text, TimeSpan& out) {
    Cursor cursor(text);
    const bool negative = cursor.Take('-');
    long long seconds = 0, micros = 0;
    std::size_t count = 0;
    if (!cursor.Take('P') || !cursor.Take('T') || !cursor.Digits(seconds, count) || !cursor.Fraction(micros) ||
        !cursor.Take('S') || !cursor.AtEnd())
        return false;
    // Fifteen digits of seconds stay far inside the microsecond range.
    const long long total = seconds * 1'000'000 + micros;
    out = TimeSpan{negative ? -total : total};
    return true;
}

bool ParseInt(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool ParseDouble(std::string_view text, double& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also accepts "inf" and "nan", hence isfinite.
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

bool ParseBool(std::string_view text, bool& out) {
    if (text == "true" || text == "1") out = true;
    else if (text == "false" || text == "0") out = false;
    else return false;
    return true;
}

void Child(pugi::xml_node node, const char* name, const std::string& text) {
    node.append_child(name).text().set(text.c_str());
}

std::string DoubleText(double value) {
    std::ostringstream out;
    // The classic locale keeps the decimal point a point, which from_chars expects; 17 digits
    // bring a double back exactly.
    out.imbue(std::locale::classic());
    out.precision(17);
    out << value;
    return out.str();
}

// A missing element keeps the default, as a record written before the member existed would.
template <class T, class Parse>
bool ReadChild(pugi::xml_node node, const char* name, T& out, Parse parse, std::string& error) {
    const pugi::xml_node child = node.child(name);
    if (!child) return true;
    // An element that is present but doesn't parse is an error, so an empty one fails for numbers,
    // dates and durations.
    if (parse(std::string_view(child.child_value()), out)) return true;
    error = std::string("bad ") + name + " \"" + child.child_value() + "\"";
    return false;
}

void WriteTasks(pugi::xml_node node, const char* name, const std::vector<TimeTrackerTask>& tasks) {
    pugi::xml_node list = node.append_child(name);
    for (const TimeTrackerTask& task : tasks) Codec<TimeTrackerTask>::Write(task, list.append_child(Codec<TimeTrackerTask>::kName));
}

// Appends to `tasks`, so the list should start empty. A missing list adds nothing; a failure
// leaves what was added so far.
bool ReadTasks(pugi::xml_node node, const char* name, std::vector<TimeTrackerTask>& tasks, std::string& error) {
    for (pugi::xml_node item : node.child(name).children(Codec<TimeTrackerTask>::kName)) {
        if (!Codec<TimeTrackerTask>::Read(item, tasks.emplace_back(), error)) return false;
    }
    return true;
}

}  // namespace

void Codec<TimeTrackerTask>::Write(const TimeTrackerTask& task, pugi::xml_node node) {
    // A task without a name writes no element, which keeps it apart from one with an empty name
    // when read back.
    if (task.TaskName) Child(node, "TaskName", *task.TaskName);
    Child(node, "TimeSpendOnTask", DurationText(task.TimeSpendOnTask));
}

bool Codec<TimeTrackerTask>::Read(pugi::xml_node node, TimeTrackerTask& task, std::string& error) {
    if (const pugi::xml_node name = node.child("TaskName")) task.TaskName = name.child_value();
    return ReadChild(node, "TimeSpendOnTask", task.TimeSpendOnTask, ParseDuration, error);
}

void Codec<TimeTrackerSettings>::Write(const TimeTrackerSettings& settings, pugi::xml_node node) {
    Child(node, "MaximumMinutesBetweenTriggers", DoubleText(settings.MaximumMinutesBetweenTriggers));
}

bool Codec<TimeTrackerSettings>::Read(pugi::xml_node node, TimeTrackerSettings& settings, std::string& error) {
    return ReadChild(node, "MaximumMinutesBetweenTriggers", settings.MaximumMinutesBetweenTriggers, ParseDouble,
                     error);
}

void Codec<TimeTrackerInfo>::Write(const TimeTrackerInfo& info, pugi::xml_node node) {
    Child(node, "LastTrigger", DateTimeText(info.LastTrigger));
    Child(node, "StopWatchStart", DateTimeText(info.StopWatchStart));
    Child(node, "CurrentTaskIndex", std::to_string(info.CurrentTaskIndex));
    WriteTasks(node, "AllTasks", info.AllTasks);
    WriteTasks(node, "DailyTasks", info.DailyTasks);
    Child(node, "CurrentDailyTaskIndex", std::to_string(info.CurrentDailyTaskIndex));
    pugi::xml_node triggers = node.append_child("Last100Triggers");
    for (LocalDateTime trigger : info.Last100Triggers) Child(triggers, "dateTime", DateTimeText(trigger));
    Child(node, "StopWatchRunning", info.StopWatchRunning ? "true" : "false");
    Child(node, "TotalTimeSpendOnProject", DurationText(info.TotalTimeSpendOnProject));
}

// Finds elements by name, so their order is free. The indices are not checked against the lists
// here; the getters do that on use. After a false return `info` may be partly filled.
bool Codec<TimeTrackerInfo>::Read(pugi::xml_node node, TimeTrackerInfo& info, std::string& error) {
    if (!ReadChild(node, "LastTrigger", info.LastTrigger, ParseDateTime, error) ||
        !ReadChild(node, "StopWatchStart", info.StopWatchStart, ParseDateTime, error) ||
        !ReadChild(node, "CurrentTaskIndex", info.CurrentTaskIndex, ParseInt, error) ||
        !ReadTasks(node, "AllTasks", info.AllTasks, error) || !ReadTasks(node, "DailyTasks", info.DailyTasks, error) ||
        !ReadChild(node, "CurrentDailyTaskIndex", info.CurrentDailyTaskIndex, ParseInt, error))
        return false;
    for (pugi::xml_node trigger : node.child("Last100Triggers").children("dateTime")) {
        if (!ParseDateTime(trigger.child_value(), info.Last100Triggers.emplace_back())) {
            error = std::string("bad trigger \"") + trigger.child_value() + "\"";
            return false;
        }
    }
    return ReadChild(node, "StopWatchRunning", info.StopWatchRunning, ParseBool, error) &&
           ReadChild(node, "TotalTimeSpendOnProject", info.TotalTimeSpendOnProject, ParseDuration, error);
}

// `write` gets a node by value, but it is a handle into `document`, so what it appends is in the
// saved text.
std::string WriteDocument(const char* rootName, const std::function<void(pugi::xml_node)>& write) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    write(document.append_child(rootName));
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// `read` has to copy what it wants, since the document and its nodes end with this call. A parse
// failure reports the parser's message and offset.
bool ReadDocument(const std::string& text, const char* rootName,
                  const std::function<bool(pugi::xml_node, std::string&)>& read, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default,
                                                               pugi::encoding_utf8);
    if (!parsed) {
        error = std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset);
        return false;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != rootName) {
        error = std::string("root element is \"") + root.name() + "\"";
        return false;
    }
    return read(root, error);
}

void LogUnreadable(const char* rootName, const std::string& error) {
    engine::Log::Warning(std::string("Time tracker: the ") + rootName + " text does not read (" + error +
                         "); it is treated as absent");
}

}  // namespace timetracker_xml

}  // namespace game

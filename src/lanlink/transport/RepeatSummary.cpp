/*
 * Thins out repeated warnings by keeping an entry for each distinct line, with its start time and
 * a count of repeats. Warn and Flush collect their output under the mutex, through Close, and log
 * it after the release. No timer runs, so a finished window is reported only when one of them is
 * next called.
 */
#include "lanlink/transport/RepeatSummary.h"

#include "engine/core/Log.h"

#include <utility>
#include <vector>

namespace glimmet {

namespace {
// The kind that counts new kinds once kMaxKinds are being counted.
const std::string kOtherKinds = "LAN link: warnings of other kinds";
}  // namespace

RepeatSummary::RepeatSummary(Clock clock) : _clock(std::move(clock)) {}

void RepeatSummary::SetClock(Clock clock) {
    std::lock_guard lock(_mutex);
    _clock = std::move(clock);
}

void RepeatSummary::Close(std::chrono::steady_clock::time_point now, std::vector<std::string>& lines) {
    for (auto kind = _kinds.begin(); kind != _kinds.end();) {
        // The window runs from the first warning; repeats do not extend it.
        if (now - kind->second.since < kWindow) {
            ++kind;
            continue;
        }
        if (kind->second.repeats > 0)
            lines.push_back(kind->first + " (" + std::to_string(kind->second.repeats) + " more in that second)");
        kind = _kinds.erase(kind);
    }
}

void RepeatSummary::Warn(const std::string& line) {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(_mutex);
        const auto now = _clock();
        // Expired kinds go first: a line seen at 0, 0.3 and 1.2 seconds is logged at 0, counted at
        // 0.3, and at 1.2 yields its summary of 1 and is logged anew.
        Close(now, lines);
        auto kind = _kinds.find(line);
        // With 64 kinds open, a new one goes to the shared entry and is only counted; kinds
        // already open keep their own count.
        if (kind == _kinds.end() && _kinds.size() >= kMaxKinds) kind = _kinds.try_emplace(kOtherKinds, Kind{now}).first;
        if (kind != _kinds.end()) {
            ++kind->second.repeats;
        } else {
            _kinds.emplace(line, Kind{now});
            lines.push_back(line);
        }
    }
    // Logged outside the lock: a sink may log again.
    for (const std::string& text : lines) engine::Log::Warning(text);
}

void RepeatSummary::Flush() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(_mutex);
        Close(_clock(), lines);
    }
    for (const std::string& text : lines) engine::Log::Warning(text);
}

}  // namespace glimmet

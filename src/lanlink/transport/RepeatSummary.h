#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace glimmet {

// Warnings a peer can raise at will, one for every bad datagram, logged at most once per kind a
// second: the first of a kind at once, its repeats counted and told in one line once that second
// is over (at the next warning of any kind, or at Flush). The kind is the line itself.
// Safe from any thread.
class RepeatSummary {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::seconds kWindow{1};
    // Kinds counted apart at once; beyond them, new kinds are counted together.
    static constexpr std::size_t kMaxKinds = 64;

    explicit RepeatSummary(Clock clock = std::chrono::steady_clock::now);

    void Warn(const std::string& line);
    // Tells the repeats of every kind whose second is over.
    void Flush();
    void SetClock(Clock clock);

private:
    struct Kind {
        std::chrono::steady_clock::time_point since;
        long repeats = 0;
    };
    // Appends the summaries of the seconds that are over to lines, and forgets their kinds.
    void Close(std::chrono::steady_clock::time_point now, std::vector<std::string>& lines);

    std::mutex _mutex;
    Clock _clock;
    std::map<std::string, Kind> _kinds;
};

}  // namespace glimmet

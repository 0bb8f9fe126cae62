/*
 * Drives the summary of repeated warnings with a clock moved by hand and reads back what reached
 * the log. The first warning of a kind is logged at once, repeats within its second are only
 * counted, and the count is written when the kind comes again after that second or on Flush. The
 * last test takes the same path through Global::RunGuarded, which turns a thrown exception into
 * such a warning.
 */
#include "lanlink/transport/Global.h"
#include "lanlink/transport/RepeatSummary.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace glimmet {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::vector<std::string> Warnings(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log.Entries())
        if (entry.level == engine::LogLevel::Warning) lines.push_back(entry.message);
    return lines;
}

TEST(RepeatSummaryTest, EachKindIsToldOnceASecondWithTheCountOfItsRepeats) {
    Clock::time_point now{};
    // The clock reads now by reference, so adding to now moves the summary's time without any
    // sleeping.
    RepeatSummary summary([&] { return now; });
    engine::LogCapture log;
    for (int i = 0; i < 1000; ++i) summary.Warn("bad frame");
    summary.Warn("bad key");
    now += 999ms;
    summary.Warn("bad frame");
    // At 999 ms the second is not over, so this Flush writes nothing and the count stays at 1000:
    // 999 from the loop and the one just above.
    summary.Flush();
    EXPECT_EQ(Warnings(log), (std::vector<std::string>{"bad frame", "bad key"}));

    now += 1ms;
    // Exactly one second after the first warning: the old count is written before this warning,
    // which then opens a new second.
    summary.Warn("bad frame");
    EXPECT_EQ(Warnings(log), (std::vector<std::string>{"bad frame", "bad key", "bad frame (1000 more in that second)",
                                                       "bad frame"}));
    // A kind that came once has nothing to tell; the last second's repeats wait for Flush.
    now += 5s;
    log.Clear();
    summary.Flush();
    EXPECT_TRUE(Warnings(log).empty());
}

TEST(RepeatSummaryTest, KindsPastTheLimitAreCountedTogether) {
    Clock::time_point now{};
    RepeatSummary summary([&] { return now; });
    engine::LogCapture log;
    for (std::size_t i = 0; i < RepeatSummary::kMaxKinds + 500; ++i) summary.Warn("frame " + std::to_string(i));
    EXPECT_EQ(Warnings(log).size(), RepeatSummary::kMaxKinds);
    now += 1s;
    log.Clear();
    summary.Flush();
    EXPECT_EQ(Warnings(log), (std::vector<std::string>{"LAN link: warnings of other kinds (500 more in that second)"}));
}

TEST(RepeatSummaryTest, ReportsThatFailAreSummarised) {
    Clock::time_point now{};
    Global::SetWarningClockForTests([&] { return now; });
    engine::LogCapture log;
    for (int i = 0; i < 100; ++i) Global::RunGuarded([] { throw std::runtime_error("short frame"); });
    now += 1s;
    // Neither Warn nor Flush is called after the loop, so the count of 99 (100 failures less the
    // one logged at once) comes out through ResetForTests.
    Global::ResetForTests();
    EXPECT_EQ(Warnings(log), (std::vector<std::string>{"LAN link: dropped a report that failed: short frame",
                                                       "LAN link: dropped a report that failed: short frame (99 more "
                                                       "in that second)"}));
}

}  // namespace
}  // namespace glimmet

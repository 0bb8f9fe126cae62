/*
 * Checks the text form of install dates and the identity that is kept across launches. Dates are
 * formatted and parsed back to the same instant, then three loads against one PlayerPrefs store
 * play a first launch, a later one, and one with a damaged date. The loads build on each other, so
 * their order matters.
 */
#include "ui/analytics/InstallState.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using engine::PlayerPrefs;

TEST(InstallStateTest, DatesAreWrittenWithSevenFractionDigitsAndTheOffset) {
    // The microseconds carry over into a full second: 23:30:00 plus 1.234567 s gives 01.234567.
    // The seventh digit is then zero.
    const auto time = std::chrono::sys_days(std::chrono::year(2024) / 3 / 5) + std::chrono::hours(23) +
                      std::chrono::minutes(30) + std::chrono::microseconds(1234567);
    const struct {
        // In minutes: 90 moves 23:30 to 01:00 on the next day. Parsing takes the offset off again,
        // so the three texts give the same instant.
        int offset;
        const char* expected;
    } cases[] = {
        {0, "2024-03-05T23:30:01.2345670+00:00"},
        {90, "2024-03-06T01:00:01.2345670+01:30"},
        {-300, "2024-03-05T18:30:01.2345670-05:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InstallState::FormatDate(time, c.offset), c.expected);
        EXPECT_EQ(InstallState::ParseDate(c.expected), time) << c.expected;
    }
    for (const char* bad : {"", "2024-13-05T23:30:01.2345670+00:00", "2024-03-05 23:30:01.2345670+00:00", "first_open"})
        EXPECT_FALSE(InstallState::ParseDate(bad)) << bad;
    EXPECT_TRUE(InstallState::ParseDate(InstallState::Now()));
    EXPECT_EQ(InstallState::NewAnonymousId().find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(InstallState::NewAnonymousId().size(), 32u);
}

TEST(InstallStateTest, TheFirstLaunchCreatesTheIdentityAndLaterOnesKeepIt) {
    PlayerPrefs::Close();
    const char* installed = "2024-03-01T10:00:00.0000000+01:00";
    auto first = InstallState::Load(installed, "1.0", "aa");
    EXPECT_EQ(first.anonymousId, "aa");
    EXPECT_EQ(first.dayNumber, 0);
    EXPECT_EQ(PlayerPrefs::GetString("_PreviousLevelCompletion"), "first_open");

    // Removed by hand, so that the last check of this launch shows that a later load doesn't write
    // the marker again.
    PlayerPrefs::DeleteKey("_PreviousLevelCompletion");
    auto later = InstallState::Load("2024-03-03T09:59:59.0000000+01:00", "2.0", "bb");  // 47.99 h
    EXPECT_EQ(later.anonymousId, "aa");
    EXPECT_EQ(later.installVersion, "1.0");
    EXPECT_EQ(later.installDate, installed);
    // Days are full 24-hour spans since the install. One second short of 48 hours is still day 1,
    // although the calendar date has moved by two.
    EXPECT_EQ(later.dayNumber, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("_PreviousLevelCompletion"));

    // An unreadable stored date starts the identity again instead of counting from garbage.
    std::vector<std::string> logs;
    const int sink = engine::Log::AddSink([&](const engine::LogEntry& entry) { logs.push_back(entry.message); });
    PlayerPrefs::SetString("install_date", "yesterday");
    auto mended = InstallState::Load(installed, "3.0", "cc");
    // The sink refers to the local list, so it must be gone before that list is.
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(mended.anonymousId, "cc");
    EXPECT_EQ(mended.installDate, installed);
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.back().find("install_date"), std::string::npos);
    PlayerPrefs::Close();
}

}  // namespace
}  // namespace game::testing

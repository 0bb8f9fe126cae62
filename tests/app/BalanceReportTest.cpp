/*
 * Checks the balance report in two ways: its totals, worked out from hand-made match statistics,
 * and a whole run that plays real matches on a small stored map. The totals need neither an engine
 * nor files. The run uses a fixture that gives each test its own temporary folder and map, and
 * reads the report back line by line from a string stream.
 */
#include "../content/ContentTestWorld.h"

#include "app/BalanceReport.h"

#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace app {
namespace {

using Winner = content::MatchStats::Winner;

// Derives the other statistics from the few arguments, so that the totals can be worked by hand: 4
// deaths give 2 kills and merge level 9, while 1 death gives 0 kills by integer division.
content::MatchStats Match(Winner winner, double seconds, int deaths, int cards) {
    content::MatchStats m;
    m.level = 6;
    m.winner = winner;
    m.seconds = seconds;
    m.captainDeaths = deaths;
    m.cards = cards;
    m.kills = deaths / 2;
    m.peakSoldiers = static_cast<int>(seconds);
    m.peakMergeLevel = 5 + deaths;
    return m;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream split(text);
    for (std::string line; std::getline(split, line);) lines.push_back(line);
    return lines;
}

TEST(BalanceReport, TheTotalsCountWinnersDurationsDeathsAndCards) {
    const std::vector<content::MatchStats> matches = {
        Match(Winner::Player, 100, 4, 2), Match(Winner::Bot, 200, 1, 0), Match(Winner::Bot, 400, 0, 1),
        Match(Winner::Unfinished, 900, 0, 3)};
    // The second argument counts matches that could not be played. It is reported but stays out of
    // the percentages, so one win in four reads 25.0 %.
    const std::vector<std::string> totals = BalanceTotals(matches, 1);
    ASSERT_EQ(totals.size(), 5u);
    EXPECT_EQ(totals[0], "total: 4 matches played (1 could not be played): winner player 1 (25.0 %), bot 2 (50.0 %), "
                         "unfinished 1 (25.0 %)");
    // Of 100, 200, 400 and 900 s the median is (200 + 400) / 2 and the mean 1600 / 4. The
    // unfinished match counts in both, but not among those ended by the rules.
    EXPECT_EQ(totals[1], "total: duration median 300.0 s, mean 400.0 s, max 900.0 s; ended by the rules 3 (75.0 %), "
                         "of them before 5 minutes 2");
    // Deaths are 4 + 1 + 0 + 0 over 4 matches, and only the first match has kills, 2 / 4.
    EXPECT_EQ(totals[2], "total: captain deaths mean 1.25, ended matches with a captain death 2 of 3; player's kills "
                         "mean 0.50");
    EXPECT_EQ(totals[3], "total: skill cards taken in 3 of 4 matches (75.0 %), mean 1.50; bot skills mean 0.00");
    EXPECT_NE(totals[4].find("peak soldiers mean 400, max 900; peak merge level max 9"), std::string::npos) << totals[4];
    // Nothing played still reads.
    EXPECT_EQ(BalanceTotals({}, 2)[0],
              "total: 0 matches played (2 could not be played): winner player 0 (0.0 %), bot 0 (0.0 %), unfinished 0 "
              "(0.0 %)");
}

class BalanceRunTest : public ::testing::Test {
protected:
    BalanceRunTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("crowdbattle-balance-test-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device()()))) {
        std::filesystem::create_directories(folder);
        {
            // The small map is made with a running engine, before any match process starts.
            engine::testing::TestEngine engine;
            map = content::testing::StoreSmallMap(folder);
        }
        base.mapFile = map;
        base.configUrl = "";
        // A short cap: the report's plumbing is under test here, not the match.
        base.levelSeconds = 4;
    }
    ~BalanceRunTest() override {
        // The overload with an error code keeps a failed clean-up from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    std::string map;
    content::RunOptions base;
};

// Each match is a process of its own on a fresh store, seeded by its number: a match replays
// alone, whatever ran beside it, and the lines come in match order.
TEST_F(BalanceRunTest, EachMatchPlaysOnAFreshStoreAndReplaysAloneByItsSeed) {
    ASSERT_FALSE(map.empty());
    BalanceOptions options;
    options.level = 2;
    options.matches = 2;
    options.seed = 20;
    options.jobs = 2;
    std::ostringstream both;
    EXPECT_EQ(RunBalanceReport(options, base, both), 0) << both.str();
    const std::vector<std::string> lines = Lines(both.str());
    // One heading, one line for each match, then the five lines of totals.
    ASSERT_EQ(lines.size(), 1u + 2u + 5u) << both.str();
    EXPECT_EQ(lines[0], "balance: level 2, 2 matches, seeds 20 to 21, 2 at once");
    EXPECT_EQ(lines[1].rfind("match 1 (seed 20): level 2 'Onboarding 2', map 'small.json', winner ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("match 2 (seed 21): level 2 ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("total: 2 matches played (0 could not be played)", 0), 0u) << lines[3];

    options.matches = 1;
    options.seed = 21;
    options.jobs = 1;
    std::ostringstream alone;
    EXPECT_EQ(RunBalanceReport(options, base, alone), 0) << alone.str();
    const std::vector<std::string> again = Lines(alone.str());
    ASSERT_GE(again.size(), 2u) << alone.str();
    // The comparison starts at the first colon, because the prefix differs: seed 21 was match 2 of
    // the pair and is match 1 here.
    EXPECT_EQ(again[1].substr(again[1].find(':')), lines[2].substr(lines[2].find(':')))
        << "the same seed on a fresh store plays the same match";
}

}  // namespace
}  // namespace app

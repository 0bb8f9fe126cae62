/*
 * Pins down how an opponent's score grows with the player's progress and how the table of
 * opponents is stored. Score maps crowns plus trophies onto the range from scoreMin to scoreMax.
 * LeagueTable writes the opponents as JSON and reads them back, refusing the whole text when one
 * record is not complete, and Load applies the same reading to the text kept in PlayerPrefs.
 */
#include "ui/meta/LeaguePlayerData.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <climits>

namespace game::testing {
namespace {

TEST(LeaguePlayerDataTest, AnOpponentsScoreFollowsThePlayersProgressSinceTheTableWasMade) {
    // The last number is a length added to playerScoreFrom, not an end point: progress runs from 5
    // to 5 + 20 = 25. At 15 half of it is done, so the score is 10 + 40 * 10 / 20 = 30. Outside
    // that range it stays at 10 or 50.
    const LeaguePlayerData opponent{"Ada", "fr", 10, 50, 5, 20};
    struct Case {
        long long crownsAndTrophies;
        int score;
    };
    for (const Case& c : {Case{5, 10}, Case{0, 10}, Case{15, 30}, Case{16, 32}, Case{25, 50}, Case{1000, 50}})
        EXPECT_EQ(opponent.Score(c.crownsAndTrophies), c.score) << c.crownsAndTrophies;
    EXPECT_EQ((LeaguePlayerData{"", "", 7, 9, 0, 0}).Score(100), 7);  // no progress span
    // A negative span counts as none and gives the minimum. LLONG_MAX is halved because
    // subtracting INT_MIN from the full value would overflow.
    EXPECT_EQ((LeaguePlayerData{"", "", INT_MIN, INT_MAX, INT_MIN, -1}).Score(LLONG_MAX / 2), INT_MIN);
}

TEST(LeaguePlayerDataTest, TheTableIsWrittenByTheOneWriterAndReadsBack) {
    const std::vector<LeaguePlayerData> table{{"Zoë \"Z\"", "fr", 1, 2, 0, 3}, {"Bo", "", -4, 5, 6, 7}};
    const std::string json = LeagueTable::ToJson(table);
    EXPECT_EQ(
        json,
        R"([{"name":"Zo\u00EB \"Z\"","country":"fr","scoreMin":1,"scoreMax":2,"playerScoreFrom":0,"playerScoreTo":3},)"
        R"({"name":"Bo","country":"","scoreMin":-4,"scoreMax":5,"playerScoreFrom":6,"playerScoreTo":7}])");
    EXPECT_EQ(LeagueTable::FromJson(json), table);
    EXPECT_EQ(LeagueTable::ToJson({}), "[]");
    EXPECT_EQ(LeagueTable::FromJson("[]"), std::vector<LeaguePlayerData>{});
}

std::string TooLong(const std::string& opponent) {
    // One opponent plus kMaxOpponents more is one over the limit.
    std::string text = "[" + opponent;
    for (size_t i = 0; i < LeagueTable::kMaxOpponents; ++i) text += "," + opponent;
    return text + "]";
}

TEST(LeaguePlayerDataTest, StoredTablesThatAreNotCompleteOpponentRecordsAreRefused) {
    const std::string good =
        R"({"name":"A","country":"fr","scoreMin":1,"scoreMax":2,"playerScoreFrom":0,"playerScoreTo":3})";
    for (
        const std::string& text : {
            // Among the numbers, 2147483648 and -2147483649 each lie one outside the range of a
            // 32-bit int.
            std::string("{oops"),
            std::string(""),
            good,
            "[" + good + ",3]",
            std::string(R"([{"name":"A","country":"fr","scoreMin":1,"scoreMax":2,"playerScoreFrom":0}])"),
            std::string(
                R"([{"name":1,"country":"fr","scoreMin":1,"scoreMax":2,"playerScoreFrom":0,"playerScoreTo":3}])"),
            std::string(
                R"([{"name":"A","country":"fr","scoreMin":1.5,"scoreMax":2,"playerScoreFrom":0,"playerScoreTo":3}])"),
            std::string(
                R"([{"name":"A","country":"fr","scoreMin":1,"scoreMax":2147483648,"playerScoreFrom":0,"playerScoreTo":3}])"),
            std::string(
                R"([{"name":"A","country":"fr","scoreMin":-2147483649,"scoreMax":2,"playerScoreFrom":0,"playerScoreTo":3}])"),
            TooLong(good),
        }) {
        std::string error;
        EXPECT_FALSE(LeagueTable::FromJson(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(LeaguePlayerDataTest, AnUnreadableStoredTableIsLoggedAndKept) {
    engine::PlayerPrefs::Close();
    engine::LogCapture log;
    engine::PlayerPrefs::SetString(LeagueTable::Key, "not json");
    EXPECT_TRUE(LeagueTable::Exists());
    EXPECT_FALSE(LeagueTable::Load());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "league table could not be read"));
    // Load leaves the bad text in place; putting a new table there is up to the ladder.
    EXPECT_EQ(engine::PlayerPrefs::GetString(LeagueTable::Key), "not json");
    engine::PlayerPrefs::Close();
}

}  // namespace
}  // namespace game::testing

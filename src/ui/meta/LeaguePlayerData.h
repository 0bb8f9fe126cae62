#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One generated opponent of the league ladder.
struct LeaguePlayerData {
    std::string name;
    // The name of a flag sprite.
    std::string country;
    int scoreMin = 0;
    int scoreMax = 0;
    // The player's crowns when the table was made.
    int playerScoreFrom = 0;
    // The crowns of progress after which the opponent reaches scoreMax.
    int playerScoreTo = 0;

    // scoreMin + (scoreMax - scoreMin) x clamp01(progress / playerScoreTo), toward zero; the
    // player's progress is crowns + trophies - playerScoreFrom.
    int Score(long long crownsAndTrophies) const;

    bool operator==(const LeaguePlayerData&) const = default;
};

// The stored league table, a JSON array of LeaguePlayerData objects under "Leagues".
class LeagueTable {
public:
    static constexpr std::string_view Key = "Leagues";
    // A stored table longer than this is damage, not a league.
    static constexpr size_t kMaxOpponents = 1000;

    // Written by the analytics JSON writer, fields in declaration order.
    static std::string ToJson(const std::vector<LeaguePlayerData>& table);
    // None for text that is not such an array, that holds a field of the wrong kind or outside
    // the int range, or more than kMaxOpponents opponents; `error` (when given) says why.
    static std::optional<std::vector<LeaguePlayerData>> FromJson(std::string_view text, std::string* error = nullptr);

    static bool Exists();
    static void Save(const std::vector<LeaguePlayerData>& table);
    // None, with a warning, when the stored table cannot be read; the stored text is kept.
    static std::optional<std::vector<LeaguePlayerData>> Load();
};

}  // namespace game

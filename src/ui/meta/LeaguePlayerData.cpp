/*
 * Computes an opponent's score from the player's progress and keeps the table of opponents in
 * PlayerPrefs as JSON. Save writes what ToJson builds; Load passes the stored text through
 * FromJson, which checks it field by field and gives either a whole table or none with a reason.
 * Load logs that reason as a warning, so its callers must handle the empty result.
 */
#include "ui/meta/LeaguePlayerData.h"

#include "ui/analytics/AnalyticsJson.h"

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/platform/PlayerPrefs.h"

#include "engine/platform/JsonCodec.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace game {

int LeaguePlayerData::Score(long long crownsAndTrophies) const {
    // With playerScoreFrom 50, playerScoreTo 40 and scores from 100 to 200, a total of 60 gives
    // progress 10, t = 0.25 and score 125.
    const double progress = static_cast<double>(crownsAndTrophies) - playerScoreFrom;
    // A zero playerScoreTo is kept out of the division; the opponent then stays at scoreMin.
    const double t = playerScoreTo == 0 ? 0.0 : std::clamp(progress / playerScoreTo, 0.0, 1.0);
    const double score = scoreMin + (static_cast<double>(scoreMax) - scoreMin) * t;
    // Stored values are outside input: keep the truncation inside the int range.
    return static_cast<int>(std::clamp(std::trunc(score), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

std::string LeagueTable::ToJson(const std::vector<LeaguePlayerData>& table) {
    std::string out = "[";
    for (size_t i = 0; i < table.size(); ++i) {
        if (i > 0) out += ',';
        const LeaguePlayerData& player = table[i];
        // The writer's scope ends with each turn, so it is gone before the next comma or the
        // closing bracket is added to the same string.
        JsonObjectWriter object(out);
        object.Text("name", std::string_view(player.name));
        object.Text("country", std::string_view(player.country));
        object.Int("scoreMin", player.scoreMin);
        object.Int("scoreMax", player.scoreMax);
        object.Int("playerScoreFrom", player.playerScoreFrom);
        object.Int("playerScoreTo", player.playerScoreTo);
    }
    out += ']';
    return out;
}

namespace {

bool ReadText(const nlohmann::json& object, const char* key, std::string& out) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return false;
    out = found->get<std::string>();
    return true;
}

bool ReadInt(const nlohmann::json& object, const char* key, int& out) {
    const auto found = object.find(key);
    // Floating-point numbers are refused, even whole ones such as 5.0.
    if (found == object.end() || !found->is_number_integer()) return false;
    // The JSON library parses non-negative integers as unsigned 64-bit, so they are compared in
    // that type. Read as signed, 18446744073709551615 would become -1 and pass the range check
    // below.
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(INT_MAX)) return false;
        out = static_cast<int>(value);
        return true;
    }
    const auto value = found->get<std::int64_t>();
    if (value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

std::optional<std::vector<LeaguePlayerData>> LeagueTable::FromJson(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::vector<LeaguePlayerData>> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    const auto parsed = engine::Json::Parse(text);
    if (!parsed) return fail(parsed.error);
    if (!parsed.value->is_array()) return fail("not an array");
    if (parsed.value->size() > kMaxOpponents)
        return fail(std::to_string(parsed.value->size()) + " opponents, more than " + std::to_string(kMaxOpponents));
    std::vector<LeaguePlayerData> table;
    for (const auto& item : *parsed.value) {
        LeaguePlayerData player;
        // One bad record refuses the whole table. The number in the message counts from zero,
        // being the number of records accepted so far.
        if (!item.is_object() || !ReadText(item, "name", player.name) || !ReadText(item, "country", player.country) ||
            !ReadInt(item, "scoreMin", player.scoreMin) || !ReadInt(item, "scoreMax", player.scoreMax) ||
            !ReadInt(item, "playerScoreFrom", player.playerScoreFrom) ||
            !ReadInt(item, "playerScoreTo", player.playerScoreTo))
            return fail("opponent " + std::to_string(table.size()) + " is not a complete opponent record");
        table.push_back(std::move(player));
    }
    return table;
}

bool LeagueTable::Exists() {
    // Tells only that the key is there; Load can still give none.
    return engine::PlayerPrefs::HasKey(Key);
}

void LeagueTable::Save(const std::vector<LeaguePlayerData>& table) {
    engine::PlayerPrefs::SetString(Key, ToJson(table));
}

std::optional<std::vector<LeaguePlayerData>> LeagueTable::Load() {
    std::string error;
    auto table = FromJson(engine::PlayerPrefs::GetString(Key), &error);
    if (!table) engine::Log::Warning("The stored league table could not be read (" + error + "); a new one is made");
    return table;
}

}  // namespace game

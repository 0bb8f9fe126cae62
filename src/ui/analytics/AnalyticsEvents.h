/*
 * Defines the analytics records as plain structs and the template that turns one into JSON text. A
 * record is filled by its creator and passed to ToJson, which opens an object, lets the record
 * write its members and closes it. WriteFields is not virtual: the static type given to ToJson
 * decides which fields appear, so a record passed as its base type loses its own.
 */
#pragma once

#include "ui/analytics/AnalyticsJson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// Per-level statistics snapshot carried by the level-end events.
struct AnalyticsLevelData {
    std::int32_t frags = 0;
    std::int32_t merge = 0;
    std::int32_t takeOver = 0;
    std::int32_t buildingUpgrade = 0;
    std::int32_t soldiers = 0;
    std::int32_t trophies = 0;
    std::int32_t rankIndex = 0;

    void WriteFields(JsonObjectWriter& out) const;
};

// The event records. Each writes its own fields, then those of the record it extends, so the
// most specific fields lead the text.
struct EventData {
    // Text fields left unset are written as null, which differs from an empty string; the numbers
    // have no such state and start at 0.
    std::optional<std::string> anonymized_id;
    std::optional<std::string> date;
    std::optional<std::string> install_date;
    std::optional<std::string> platform;
    std::optional<std::string> language;
    std::optional<std::string> country;
    std::optional<std::string> model;
    std::optional<std::string> os_version;
    std::optional<std::string> build_version;
    std::optional<std::string> bundle_id;
    int session_number = 0;
    std::optional<std::string> install_version;
    double session_playtime = 0;
    double total_playtime = 0;
    std::vector<std::pair<std::string, std::string>> settings;  // in the map's order
    std::optional<std::string> event_name;

    void WriteFields(JsonObjectWriter& out) const;
};

struct LevelEventData : EventData {
    std::optional<std::string> levelName;
    int loop_number = 0;
    int total_level_number = 0;
    int current_level_attempts = 0;
    int level_attempts = 0;

    void WriteFields(JsonObjectWriter& out) const;
};

// Adds no fields, so WriteFields is the one inherited from LevelEventData.
struct LevelAttemptEventData : LevelEventData {};

struct LevelAttemptEndEventData : LevelAttemptEventData {
    double duration = 0;
    // Empty when there is no snapshot, which is written as null.
    std::optional<AnalyticsLevelData> level_data;
    double win_rate = 0;

    void WriteFields(JsonObjectWriter& out) const;
};

struct LevelCompletionEventData : LevelEventData {
    double completion_rate = 0;
    double skip_rate = 0;

    void WriteFields(JsonObjectWriter& out) const;
};

struct SessionPausedEventData : EventData {};

struct RankUpEventData : EventData {
    int rank_index = 0;
    double win = 0;
    double fail = 0;

    void WriteFields(JsonObjectWriter& out) const;
};

// The complete JSON text of one record.
template <class Record>
std::string ToJson(const Record& record) {
    std::string out;
    JsonObjectWriter object(out);
    record.WriteFields(object);
    // Closing here puts the final brace into the string before it is returned; the writer's
    // destructor would run only after the return value is formed.
    object.Close();
    return out;
}

}  // namespace game

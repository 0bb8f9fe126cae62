/*
 * Turns the analytics records into JSON members by handing each field to a JsonObjectWriter under
 * a fixed key. A record that extends another writes its own fields and then calls the base
 * version, so the chain ends with the common event fields. The order of the calls is the order of
 * the keys in the text, so moving a line changes the output.
 */
#include "ui/analytics/AnalyticsEvents.h"

namespace game {

void AnalyticsLevelData::WriteFields(JsonObjectWriter& out) const {
    out.Int("frags", frags);
    out.Int("merge", merge);
    out.Int("takeOver", takeOver);
    out.Int("buildingUpgrade", buildingUpgrade);
    out.Int("soldiers", soldiers);
    out.Int("trophies", trophies);
    out.Int("rankIndex", rankIndex);
}

void EventData::WriteFields(JsonObjectWriter& out) const {
    out.Text("anonymized_id", anonymized_id);
    out.Text("date", date);
    out.Text("install_date", install_date);
    out.Text("platform", platform);
    out.Text("language", language);
    out.Text("country", country);
    out.Text("model", model);
    out.Text("os_version", os_version);
    out.Text("build_version", build_version);
    out.Text("bundle_id", bundle_id);
    out.Int("session_number", session_number);
    out.Text("install_version", install_version);
    out.Double("session_playtime", session_playtime);
    out.Double("total_playtime", total_playtime);
    out.TextMap("settings", settings);
    out.Text("event_name", event_name);
}

void LevelEventData::WriteFields(JsonObjectWriter& out) const {
    out.Text("levelName", levelName);
    out.Int("loop_number", loop_number);
    out.Int("total_level_number", total_level_number);
    out.Int("current_level_attempts", current_level_attempts);
    out.Int("level_attempts", level_attempts);
    EventData::WriteFields(out);
}

// The text runs from duration, level_data and win_rate through the level fields to the common
// ones.
void LevelAttemptEndEventData::WriteFields(JsonObjectWriter& out) const {
    out.Double("duration", duration);
    if (level_data) {
        // The nested writer appends to the same string as the outer one. Its destructor adds the
        // closing brace at the end of this block, before win_rate is written.
        JsonObjectWriter inner(out.Key("level_data"));
        level_data->WriteFields(inner);
    } else {
        // The key stays in the text even without a snapshot.
        out.Null("level_data");
    }
    out.Double("win_rate", win_rate);
    LevelAttemptEventData::WriteFields(out);
}

void LevelCompletionEventData::WriteFields(JsonObjectWriter& out) const {
    out.Double("completion_rate", completion_rate);
    out.Double("skip_rate", skip_rate);
    LevelEventData::WriteFields(out);
}

void RankUpEventData::WriteFields(JsonObjectWriter& out) const {
    out.Int("rank_index", rank_index);
    out.Double("win", win);
    out.Double("fail", fail);
    EventData::WriteFields(out);
}

}  // namespace game

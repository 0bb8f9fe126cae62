/*
 * Compares the JSON text of analytics records with exact expected strings. Helpers fill in the
 * name and level fields of a record and supply the matching pieces of text, so a case spells out
 * only what its kind adds. The order of fields is part of the check: the kind's own come first,
 * then the level's where it has them, then the common ones, with event_name last.
 */
#include "ui/analytics/AnalyticsEvents.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The sixteen common fields as written for a default record with an event name.
std::string Common(const std::string& name) {
    // Has no braces, so that a case can put other fields in front and close the object itself. The
    // name goes in as it is, so it must not need escaping.
    return R"("anonymized_id":null,"date":null,"install_date":null,"platform":null,"language":null,)"
           R"("country":null,"model":null,"os_version":null,"build_version":null,"bundle_id":null,)"
           R"("session_number":0,"install_version":null,"session_playtime":0.0,"total_playtime":0.0,)"
           R"("settings":{},"event_name":")" +
           name + "\"";
}

// The values are those set by Level below and have to change with them. The trailing comma means
// that Common must follow.
constexpr const char* kLevel =
    R"("levelName":"Level 2","loop_number":1,"total_level_number":2,"current_level_attempts":3,"level_attempts":4,)";

template <class Record>
Record Named(const char* name) {
    Record record;
    record.event_name = name;
    return record;
}

template <class Record>
Record Level(const char* name) {
    Record record = Named<Record>(name);
    record.levelName = "Level 2";
    record.loop_number = 1;
    record.total_level_number = 2;
    record.current_level_attempts = 3;
    record.level_attempts = 4;
    return record;
}

TEST(AnalyticsEventsTest, EachKindWritesItsOwnFieldsFirst) {
    auto end = Level<LevelAttemptEndEventData>("attempt_fail");
    // Shows the float's rounding: 12.3f widened to double is 12.30000019073486..., written with 15
    // significant digits as 12.3000001907349.
    end.duration = static_cast<double>(12.3f);
    // Seven different numbers, so that two swapped fields would show in the text.
    end.level_data = AnalyticsLevelData{1, 2, 3, 4, 5, 6, 7};
    // Leaves level_data unset, which has to be written as null and not as an object of zeros.
    auto noData = Level<LevelAttemptEndEventData>("attempt_complete");
    noData.win_rate = 1;
    auto completion = Level<LevelCompletionEventData>("level_complete");
    completion.completion_rate = 2;
    auto rank = Named<RankUpEventData>("rank_up");
    rank.rank_index = 3;
    rank.win = 10;
    rank.fail = 2.5;
    auto common = Named<SessionPausedEventData>("session_paused");
    common.anonymized_id = "0123456789abcdef0123456789abcdef";
    common.session_number = 7;
    common.session_playtime = 61;
    // Speed before A shows that settings keep their given order and are not sorted. The first
    // value is itself JSON text and must stay a string, with its quotes escaped.
    common.settings = {{"Speed", "{\"values\":[3]}"}, {"A", "x"}};

    const struct {
        const char* label;
        std::string actual;
        std::string expected;
    } cases[] = {
        {"attempt start", ToJson(Level<LevelAttemptEventData>("attempt_start")),
         std::string("{") + kLevel + Common("attempt_start") + "}"},
        {"attempt end", ToJson(end),
         std::string(R"({"duration":12.3000001907349,"level_data":{"frags":1,"merge":2,"takeOver":3,)"
                     R"("buildingUpgrade":4,"soldiers":5,"trophies":6,"rankIndex":7},"win_rate":0.0,)") +
             kLevel + Common("attempt_fail") + "}"},
        {"attempt end without data", ToJson(noData),
         std::string(R"({"duration":0.0,"level_data":null,"win_rate":1.0,)") + kLevel + Common("attempt_complete") +
             "}"},
        {"completion", ToJson(completion),
         std::string(R"({"completion_rate":2.0,"skip_rate":0.0,)") + kLevel + Common("level_complete") + "}"},
        {"rank up", ToJson(rank), R"({"rank_index":3,"win":10.0,"fail":2.5,)" + Common("rank_up") + "}"},
        {"common fields", ToJson(common),
         R"({"anonymized_id":"0123456789abcdef0123456789abcdef","date":null,"install_date":null,"platform":null,)"
         R"("language":null,"country":null,"model":null,"os_version":null,"build_version":null,"bundle_id":null,)"
         R"("session_number":7,"install_version":null,"session_playtime":61.0,"total_playtime":0.0,)"
         R"("settings":{"Speed":"{\"values\":[3]}","A":"x"},"event_name":"session_paused"})"},
    };
    // EXPECT_EQ goes on after a mismatch, so one run names each case that fails by its label.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.label;
}

}  // namespace
}  // namespace game::testing

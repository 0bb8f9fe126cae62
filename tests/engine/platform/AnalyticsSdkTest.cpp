/*
 * Checks which analytics events are accepted, and that an accepted event reaches both the
 * in-memory record and the log while a refused one leaves only a warning. The record is static
 * state, so the fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsSdk.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

class AnalyticsSdkTest : public ::testing::Test {
protected:
    void SetUp() override { AnalyticsSdk::ClearRecordForTests(); }
    void TearDown() override { AnalyticsSdk::ClearRecordForTests(); }
};

TEST_F(AnalyticsSdkTest, DesignEventsAreRecordedAndLogged) {
    LogCapture log;
    AnalyticsSdk::DesignEvent("LevelDuration:Testing:Level12:Complete", 37.5f);
    AnalyticsSdk::DesignEvent("Tutorial:Done");

    std::vector<AnalyticsSdkRecord> record = AnalyticsSdk::RecordForTests();
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].eventName, "LevelDuration:Testing:Level12:Complete");
    EXPECT_EQ(record[0].value, 37.5f);
    EXPECT_EQ(record[1].eventName, "Tutorial:Done");
    // An event sent without a value stays distinct from one sent with 0.
    EXPECT_FALSE(record[1].value.has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "AnalyticsSdk: design event LevelDuration:Testing:Level12:Complete = 37.5"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "AnalyticsSdk: design event Tutorial:Done"));
}

TEST_F(AnalyticsSdkTest, InvalidEventsAreRefused) {
    const std::string longPart(65, 'a');
    // Covers empty text, empty parts, six parts where five still pass, a character that is not
    // allowed, a part one character over the accepted 64, and a letter outside ASCII.
    const std::string invalidNames[] = {"", ":", "LevelDuration:Testing::Fail", "a:b:c:d:e:f", "Level#3", longPart,
                                        "Caf\u00E9"};
    LogCapture log;
    for (const std::string& name : invalidNames) {
        EXPECT_FALSE(AnalyticsSdk::IsValidEventName(name)) << name;
        AnalyticsSdk::DesignEvent(name, 1.0f);
    }
    AnalyticsSdk::DesignEvent("Level:Duration", std::nanf(""));
    AnalyticsSdk::DesignEvent("Level:Duration", INFINITY);
    EXPECT_TRUE(AnalyticsSdk::RecordForTests().empty());
    // Seven names and two values that are not finite make nine; the IsValidEventName calls add no
    // warnings.
    EXPECT_EQ(log.Count(LogLevel::Warning), 9);

    EXPECT_TRUE(AnalyticsSdk::IsValidEventName(std::string(64, 'a') + ":b"));
    EXPECT_TRUE(AnalyticsSdk::IsValidEventName("a:b:c:d:e"));
    EXPECT_TRUE(AnalyticsSdk::IsValidEventName("Boss (2)!?_-. ok"));
}

}  // namespace
}  // namespace engine

/*
 * Checks haptic preset names and parsing, the record and log lines that each call leaves, and how
 * continuous values outside the range are handled. The record is static state, so the fixture
 * clears it around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"

#include <cmath>

namespace engine {
namespace {

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override { Haptics::ClearRecordForTests(); }
    void TearDown() override { Haptics::ClearRecordForTests(); }
};

TEST_F(HapticsTest, PresetNamesAndNumbers) {
    // The position in this list is the enum's number, so the order fixes the numeric values too:
    // Selection is 0 and None is 9.
    const char* names[] = {"Selection",   "Success",     "Warning",     "Failure",    "LightImpact",
                           "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None"};
    for (int i = 0; i < 10; ++i) {
        auto preset = static_cast<HapticPreset>(i);
        EXPECT_EQ(HapticPresetName(preset), names[i]);
        EXPECT_EQ(ParseHapticPreset(names[i]), preset);
        EXPECT_EQ(ParseHapticPreset(std::to_string(i)), preset);
    }
    // Parsing is exact: wrong case, a trailing space, numbers outside 0 to 9 and a digit followed
    // by a letter all give none.
    for (const char* bad : {"success", "Success ", "", "10", "-1", "4a", "Impact"})
        EXPECT_EQ(ParseHapticPreset(bad), std::nullopt) << bad;
}

TEST_F(HapticsTest, CallsAreRecordedAndLogged) {
    LogCapture log;
    Haptics::PlayPreset(HapticPreset::Success);
    Haptics::PlayContinuous(0.5f, 1.0f, 0.2f, HapticPreset::LightImpact);
    Haptics::StopContinuous();

    std::vector<HapticRecord> record = Haptics::RecordForTests();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].kind, HapticRecord::Kind::Preset);
    EXPECT_EQ(record[0].preset, HapticPreset::Success);
    EXPECT_EQ(record[1].kind, HapticRecord::Kind::Continuous);
    EXPECT_EQ(record[1].preset, HapticPreset::LightImpact);
    EXPECT_EQ(record[1].intensity, 0.5f);
    EXPECT_EQ(record[1].sharpness, 1.0f);
    EXPECT_EQ(record[1].duration, 0.2f);
    EXPECT_EQ(record[2].kind, HapticRecord::Kind::StopContinuous);

    EXPECT_EQ(log.Count(LogLevel::Debug), 3);
    EXPECT_TRUE(log.Contains("Haptics: preset Success"));
    EXPECT_TRUE(log.Contains("Haptics: continuous intensity 0.5 sharpness 1 duration 0.2 fallback LightImpact"));
    EXPECT_TRUE(log.Contains("Haptics: stop continuous"));

    Haptics::ClearRecordForTests();
    EXPECT_TRUE(Haptics::RecordForTests().empty());
}

TEST_F(HapticsTest, ContinuousValuesAreKeptInRange) {
    // Intensity stops at 1 from above, while a negative sharpness or duration becomes 0. The
    // omitted fallback preset is recorded as None.
    Haptics::PlayContinuous(2.0f, -1.0f, -3.0f);
    // Comparisons with NaN are false, so a plain clamp can let it through; here it must end as 0.
    // An infinite duration also becomes 0, not some longest time.
    Haptics::PlayContinuous(std::nanf(""), 0.5f, INFINITY);
    std::vector<HapticRecord> record = Haptics::RecordForTests();
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].intensity, 1.0f);
    EXPECT_EQ(record[0].sharpness, 0.0f);
    EXPECT_EQ(record[0].duration, 0.0f);
    EXPECT_EQ(record[0].preset, HapticPreset::None);
    EXPECT_EQ(record[1].intensity, 0.0f);
    EXPECT_EQ(record[1].duration, 0.0f);
}

}  // namespace
}  // namespace engine

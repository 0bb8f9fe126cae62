#include "engine/core/Log.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/platform/StandInRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

struct StandIn {
    const char* name;
    std::function<void(int)> act;
    std::function<size_t()> size;
    // Whether the newest record is the one of call `i`.
    std::function<bool(int)> newestIs;
    std::function<void()> clear;
};

// A long unattended run asks the stand-ins for thousands of things; their records stay bounded
// and keep the newest.
TEST(StandInRecordTest, TheRecordsOfALongRunStayBoundedAndKeepTheNewest) {
    const StandIn standIns[] = {
        {"haptics", [](int) { Haptics::PlayPreset(HapticPreset::Success); },
         [] { return Haptics::RecordForTests().size(); },
         [](int) { return Haptics::RecordForTests().back().preset == HapticPreset::Success; },
         [] { Haptics::ClearRecordForTests(); }},
        {"analytics", [](int i) { AnalyticsSdk::DesignEvent("Soak:Event", static_cast<float>(i)); },
         [] { return AnalyticsSdk::RecordForTests().size(); },
         [](int i) { return AnalyticsSdk::RecordForTests().back().value == static_cast<float>(i); },
         [] { AnalyticsSdk::ClearRecordForTests(); }},
        {"publisher", [](int i) { PublisherSdk::LevelStarted(std::to_string(i)); },
         [] { return PublisherSdk::RecordForTests().size(); },
         [](int i) { return PublisherSdk::RecordForTests().back().levelNumber == std::to_string(i); },
         [] { PublisherSdk::ResetForTests(); }},
    };
    const LogLevel output = Log::OutputLevel();
    Log::SetOutputLevel(LogLevel::Error);
    for (const StandIn& standIn : standIns) {
        standIn.clear();
        constexpr int kCalls = 5000;
        for (int i = 0; i < kCalls; ++i) standIn.act(i);
        EXPECT_LE(standIn.size(), kStandInRecordBound) << standIn.name;
        EXPECT_GE(standIn.size(), kStandInRecordBound / 2) << standIn.name;
        EXPECT_TRUE(standIn.newestIs(kCalls - 1)) << standIn.name;
        standIn.clear();
    }
    Log::SetOutputLevel(output);
}

}  // namespace
}  // namespace engine

/*
 * Checks design events, keeps the accepted ones in one static list and logs them. Both DesignEvent
 * overloads go through Send, which tests the name, then the value, and records before it logs. A
 * refused event leaves only a warning. No lock guards the list.
 */
#include "engine/platform/AnalyticsSdk.h"

#include "engine/core/Log.h"
#include "engine/platform/StandInRecord.h"
#include "engine/text/CompositeFormat.h"

#include <cmath>

namespace engine {
namespace {

constexpr int kMaxParts = 5;
constexpr size_t kMaxPartLength = 64;

std::vector<AnalyticsSdkRecord>& Records() {
    static std::vector<AnalyticsSdkRecord> records;
    return records;
}

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
           c == '_' || c == '.' || c == '(' || c == ')' || c == '!' || c == '?';
}

void Send(std::string_view eventName, std::optional<float> value) {
    if (!AnalyticsSdk::IsValidEventName(eventName)) {
        Log::Warning(Format("AnalyticsSdk: design event \"{0}\" refused: invalid name", eventName));
        return;
    }
    // An event without a value skips this test; NaN and both infinities fail it.
    if (value && !std::isfinite(*value)) {
        Log::Warning(Format("AnalyticsSdk: design event {0} refused: value {1} is not finite", eventName, *value));
        return;
    }
    KeepStandInRecord(Records(), AnalyticsSdkRecord{std::string(eventName), value});
    if (value)
        Log::Info(Format("AnalyticsSdk: design event {0} = {1}", eventName, *value));
    else
        Log::Info(Format("AnalyticsSdk: design event {0}", eventName));
}

}  // namespace

bool AnalyticsSdk::IsValidEventName(std::string_view eventName) {
    int parts = 0;
    while (true) {
        size_t end = eventName.find(':');
        // At the last part end is npos and substr takes the rest. "a:b" gives "a", then "b"; "a:"
        // leaves an empty second part and fails.
        std::string_view part = eventName.substr(0, end);
        if (part.empty() || part.size() > kMaxPartLength || ++parts > kMaxParts) return false;
        for (char c : part)
            if (!IsNameCharacter(c)) return false;
        // Must come before remove_prefix: npos + 1 wraps to 0, so the same part would be tested
        // again.
        if (end == std::string_view::npos) return true;
        eventName.remove_prefix(end + 1);
    }
}

void AnalyticsSdk::DesignEvent(std::string_view eventName) { Send(eventName, std::nullopt); }

void AnalyticsSdk::DesignEvent(std::string_view eventName, float value) { Send(eventName, value); }

// Returns a copy, which later events and clearing leave unchanged.
std::vector<AnalyticsSdkRecord> AnalyticsSdk::RecordForTests() { return Records(); }

void AnalyticsSdk::ClearRecordForTests() { Records().clear(); }

}  // namespace engine

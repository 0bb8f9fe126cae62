#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnalyticsSdkRecord {
    std::string eventName;
    std::optional<float> value;
};

// The analytics SDK's design events. Nothing reaches a network: each event is recorded and
// logged. Names follow the SDK's rule: one to five parts joined by ':', each of 1 to 64
// characters among letters, digits, space and - _ . ( ) ! ?; an event with another name or a
// value that is not finite is refused with a warning and not recorded. Main thread only.
class AnalyticsSdk {
public:
    static void DesignEvent(std::string_view eventName);
    static void DesignEvent(std::string_view eventName, float value);

    static bool IsValidEventName(std::string_view eventName);

    static std::vector<AnalyticsSdkRecord> RecordForTests();
    static void ClearRecordForTests();
};

}  // namespace engine

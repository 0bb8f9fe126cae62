#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Where analytics events are posted. Empty by default: nothing is ever sent unless a user
// configures an endpoint (command line or environment).
class AnalyticsSettings {
public:
    static constexpr const char* EnvironmentVariable = "CROWDBATTLE_ANALYTICS_URL";

    static const std::string& Endpoint();
    static void SetEndpoint(std::string_view url);
    // Takes the endpoint from the environment variable when it is set and not empty.
    static void ReadEnvironment();
    // Events leave the device only over HTTPS; plain HTTP only to 127.0.0.1 (local tests).
    static bool IsAllowed(std::string_view url);

    static void ResetForTests();
};

// The event buffer and its sender: events are kept oldest first, persisted under
// "TavikDataEvents", and posted in batches once the buffer has been quiet long enough.
// Time is the caller's real time since start-up, so frames drive it.
class EventCollector {
public:
    static constexpr const char* BufferKey = "TavikDataEvents";
    static constexpr size_t kMaxBufferedEvents = 1000;
    static constexpr size_t kBatchSize = 100;
    static constexpr std::int32_t kMaxBackoffSeconds = 3600;

    EventCollector();
    ~EventCollector();
    EventCollector(const EventCollector&) = delete;
    EventCollector& operator=(const EventCollector&) = delete;

    bool eventless = true;
    bool debug = false;
    std::string uriString;
    float eventSendingCooldown = 5.0f;
    std::int32_t eventsSendingBackoff = 1;

    // Reads the stored buffer; a stored text that does not parse is treated as absent.
    void LoadBuffer();
    void AddEvent(std::string json, double now);
    // Posts the first batch now, unless eventless, already sending or without a usable endpoint.
    void SendEvents(double now);
    // The sender's step: sends when the buffer is not empty and has been quiet for longer than
    // the cool-down plus the back-off.
    void Update(double now);

    // Restarts the quiet time, as when the sender starts.
    void MarkActivity(double now) { _lastEventRegistered = _now = now; }

    const std::vector<std::string>& buffer() const { return _buffer; }
    bool isSending() const { return _isSending; }
    double lastEventRegistered() const { return _lastEventRegistered; }
    // The buffer's stored form: {"buffer":[texts]}.
    std::string BufferJson() const;

private:
    void SaveBuffer();
    void OnAnswer(bool success, int status, const std::string& statusMessage, bool noResponse);

    std::vector<std::string> _buffer;
    double _lastEventRegistered = 0;
    // The latest time a caller gave; an answer, which comes without one, is stamped with it.
    double _now = 0;
    size_t _eventCount = 0;
    bool _isSending = false;
    // Answers of a destroyed collector find this gone and do nothing.
    std::shared_ptr<EventCollector*> _self;
    bool _refusedLogged = false;
};

}  // namespace game

/*
 * Keeps analytics events in a buffer that survives restarts and posts them in batches to a
 * configured endpoint. AddEvent appends and saves, Update watches for a quiet period and calls
 * SendEvents, and OnAnswer removes the delivered batch or lengthens the wait. One request is under
 * way at a time, and its events stay at the front of the buffer until a successful answer. The
 * times passed in must come from the same clock, because they are compared with each other.
 */
#include "ui/analytics/EventCollector.h"

#include "ui/analytics/AnalyticsJson.h"

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonCodec.h"
#include "engine/platform/PlayerPrefs.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace game {
namespace {
// A local static is built on first use, so the endpoint can be set before other globals are
// initialised.
std::string& EndpointValue() {
    static std::string endpoint;
    return endpoint;
}

// The casts are needed because std::isspace is undefined for negative char values. The result is a
// view into the caller's text.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}
}  // namespace

const std::string& AnalyticsSettings::Endpoint() {
    return EndpointValue();
}

void AnalyticsSettings::SetEndpoint(std::string_view url) {
    EndpointValue() = std::string(Trimmed(url));
}

void AnalyticsSettings::ReadEnvironment() {
    const char* value = std::getenv(EnvironmentVariable);
    // An unset or blank variable leaves an endpoint set earlier untouched.
    if (value && !Trimmed(value).empty()) SetEndpoint(value);
}

bool AnalyticsSettings::IsAllowed(std::string_view url) {
    // The prefix alone is 8 characters long and names no host. The comparison is case-sensitive.
    if (StartsWith(url, "https://")) return url.size() > 8;
    constexpr std::string_view local = "http://127.0.0.1";
    if (!StartsWith(url, local)) return false;
    // The host must end right there: "http://127.0.0.1.example.com" is not local.
    const std::string_view rest = url.substr(local.size());
    return rest.empty() || rest.front() == ':' || rest.front() == '/';
}

void AnalyticsSettings::ResetForTests() {
    EndpointValue().clear();
}

// The shared pointer holds this object's address and serves as a sign of life: it expires with the
// collector, so a late answer can tell.
EventCollector::EventCollector() : _self(std::make_shared<EventCollector*>(this)) {}

EventCollector::~EventCollector() = default;

void EventCollector::LoadBuffer() {
    _buffer.clear();
    const std::string stored = engine::PlayerPrefs::GetString(BufferKey);
    if (stored.empty()) return;
    const auto parsed = engine::Json::Parse(stored);
    const nlohmann::json* list = nullptr;
    if (parsed && parsed.value->is_object()) {
        const auto found = parsed.value->find("buffer");
        if (found != parsed.value->end() && found->is_array()) list = &*found;
    }
    bool valid = list != nullptr;
    if (valid) {
        // One item that is not a string rejects the whole list, since get<std::string>() below
        // would throw on it.
        for (const auto& item : *list) valid = valid && item.is_string();
    }
    if (!valid) {
        engine::Log::Warning(std::string("Stored analytics events could not be read; starting empty: ") +
                             (parsed ? "not a {\"buffer\":[texts]} object" : parsed.error));
        return;
    }
    for (const auto& item : *list) _buffer.push_back(item.get<std::string>());
    if (_buffer.size() > kMaxBufferedEvents) {
        engine::Log::Warning("Stored analytics events over the limit: dropped the " +
                             std::to_string(_buffer.size() - kMaxBufferedEvents) + " oldest");
        // Events are stored oldest first, so with 1200 read the first 200 go.
        _buffer.erase(_buffer.begin(), _buffer.end() - static_cast<std::ptrdiff_t>(kMaxBufferedEvents));
    }
}

std::string EventCollector::BufferJson() const {
    std::string out;
    JsonObjectWriter object(out);
    object.TextList("buffer", _buffer);
    object.Close();
    return out;
}

void EventCollector::SaveBuffer() {
    engine::PlayerPrefs::SetString(BufferKey, BufferJson());
}

void EventCollector::AddEvent(std::string json, double now) {
    // The time is noted even when the event itself is discarded.
    _now = now;
    if (eventless) return;
    _buffer.push_back(std::move(json));
    if (_buffer.size() > kMaxBufferedEvents) {
        // If 100 events are being sent and one is dropped here, _eventCount falls to 99, exactly
        // the sent ones still at the front.
        const size_t dropped = _buffer.size() - kMaxBufferedEvents;
        _buffer.erase(_buffer.begin(), _buffer.begin() + static_cast<std::ptrdiff_t>(dropped));
        // Events under way are among the oldest; the answer must not remove newer ones.
        _eventCount = _eventCount > dropped ? _eventCount - dropped : 0;
        engine::Log::Warning("Analytics buffer full: dropped " + std::to_string(dropped) + " oldest event(s)");
    }
    SaveBuffer();
    _lastEventRegistered = now;
}

void EventCollector::SendEvents(double now) {
    _now = now;
    if (eventless || _isSending || uriString.empty()) return;
    if (!AnalyticsSettings::IsAllowed(uriString)) {
        // Logged once per collector, as Update would otherwise repeat it while events are waiting.
        if (!_refusedLogged) engine::Log::Warning("Analytics events not sent: the endpoint must use https");
        _refusedLogged = true;
        return;
    }
    if (_buffer.empty()) return;
    // After a failure the next wait is counted from this moment, or from a later event, not from
    // the answer.
    _lastEventRegistered = now;
    // Set before the request starts, so the answer finds the flag already up and can clear it.
    _isSending = true;
    _eventCount = std::min(_buffer.size(), kBatchSize);
    std::string body;
    {
        // The block ends the writer's life, which adds the closing brace before the body is moved
        // into the request.
        JsonObjectWriter object(body);
        object.TextList("buffer", std::vector<std::string>(_buffer.begin(),
                                                           _buffer.begin() + static_cast<std::ptrdiff_t>(_eventCount)));
    }
    std::weak_ptr<EventCollector*> self = _self;
    engine::Http::Post(uriString, std::move(body), {{"Content-Type", "application/json; charset=UTF-8"}},
                       [self](const engine::HttpResult& result) {
                           const auto alive = self.lock();
                           if (!alive) return;  // the collector is gone
                           (*alive)->OnAnswer(result.IsSuccess(), result.status, result.statusMessage,
                                              result.networkError);
                       });
}

void EventCollector::OnAnswer(bool success, int status, const std::string& statusMessage, bool noResponse) {
    _isSending = false;
    if (success) {
        eventsSendingBackoff = 1;
        // Removes only what was sent; events added meanwhile were appended behind the batch and
        // remain.
        _buffer.erase(_buffer.begin(),
                      _buffer.begin() + static_cast<std::ptrdiff_t>(std::min(_eventCount, _buffer.size())));
        _eventCount = 0;
        SaveBuffer();
        // A save counts as activity: what is left waits a full quiet time after the answer.
        _lastEventRegistered = _now;
        return;
    }
    // The failed batch is still in the buffer and goes out again, from the front, with the next
    // attempt.
    _eventCount = 0;
    // Failures in a row give 2, 4, 8 and so on up to 2048, then 3600, where it stays until a
    // success resets it to 1.
    eventsSendingBackoff = std::min(kMaxBackoffSeconds, eventsSendingBackoff * 2);
    if (debug) {
        if (noResponse)
            engine::Log::Warning("Events sending error: res is null");
        else
            engine::Log::Warning("Events sending error " +
                                 (statusMessage.empty() ? std::to_string(status) : statusMessage));
    }
}

void EventCollector::Update(double now) {
    _now = now;
    if (_buffer.empty()) return;
    // With the default cool-down of 5 and a back-off of 1, sending starts once more than 6 seconds
    // have passed. A buffer of 250 events takes three such rounds: 100, 100 and 50.
    if (now - _lastEventRegistered > static_cast<double>(eventSendingCooldown) + eventsSendingBackoff) SendEvents(now);
}

}  // namespace game

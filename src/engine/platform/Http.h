#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpError {
    None,            // a response arrived (whatever its status)
    Connection,      // no connection, or it broke before the response was complete
    Timeout,         // the time-out ran out first
    Protocol,        // the server's answer could not be understood (or was too large)
    InvalidRequest,  // refused before sending: bad URL, a scheme other than http/https, bad header
    Shutdown,        // cancelled by Http::Shutdown
};

struct HttpResult {
    HttpError error = HttpError::None;
    // True when no response arrived (error is not None). An HTTP error status is not one.
    bool networkError = false;
    int status = 0;             // 0 without a response
    std::string statusMessage;  // the reason phrase ("Not Found")
    // Empty on success; otherwise what went wrong, also for a status outside 200-299.
    std::string errorText;
    std::string body;  // raw bytes

    bool IsSuccess() const { return !networkError && status >= 200 && status < 300; }
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// HTTP client on libcurl. Requests run concurrently on one worker thread; each ends in
// exactly one callback, run on the main thread through MainThreadDispatcher::Main() (so never
// inside the call that started it). Redirects are followed; proxies are never used.
// Call from the main thread.
class Http {
public:
    using Callback = std::function<void(const HttpResult&)>;

    static constexpr double kDefaultTimeoutSeconds = 30.0;
    static constexpr size_t kMaxBodyBytes = 64u << 20;

    // A time-out of 0 or less means none (Shutdown still ends the request).
    static void Get(std::string url, double timeoutSeconds, Callback callback);
    static void Post(std::string url, std::string body, HttpHeaders headers, Callback callback,
                     double timeoutSeconds = kDefaultTimeoutSeconds);

    // Cancels every request under way and delivers a Shutdown result for each through the
    // dispatcher (drain it once more to run them); returns when the worker has stopped.
    // Later requests start a new worker.
    static void Shutdown();
};

}  // namespace engine

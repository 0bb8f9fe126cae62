/*
 * Runs HTTP transfers on a background thread and hands their results back through the main-thread
 * dispatcher. Get and Post fill a heap-allocated Request; Submit validates it, then either fails
 * it at once or queues it on the shared Worker, which is created when first needed. The worker's
 * loop takes over the queue, sets up a curl easy handle per request, drives them together and
 * turns completed transfers into HttpResults. Ownership travels with the unique_ptr from queue to
 * active map to Deliver, so the worker's mutex has to guard only the queue and the stop flags.
 */
#include "engine/platform/Http.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace engine {
namespace {

// curl holds raw pointers into this object (error buffer, POST body, callback user data), so it
// cannot be copied or moved and must stay alive until its handle has left the multi handle.
struct Request {
    std::string url;
    bool post = false;
    std::string body;
    HttpHeaders headers;
    double timeoutSeconds = 0;
    Http::Callback callback;

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
    HttpResult result;

    Request() = default;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    ~Request() {
        // The handle is freed before the header list it refers to. Both are still null when
        // Validate refused the request; curl_slist_free_all accepts null.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }
};

// Also wipes whatever a partial response left behind, so a failed result carries neither a status
// nor half a body.
void SetError(HttpResult& result, HttpError error, std::string text) {
    result.error = error;
    result.networkError = error != HttpError::None;
    result.status = 0;
    result.statusMessage.clear();
    result.errorText = std::move(text);
    result.body.clear();
}

// Each request reaches this exactly once.
void Deliver(std::unique_ptr<Request> request) {
    // Without a callback the result is dropped. Either way the request, with its easy handle, is
    // destroyed when this function returns, so the worker must detach the handle from the multi
    // handle beforehand.
    if (!request->callback) return;
    MainThreadDispatcher::Main().Post(
        [callback = std::move(request->callback), result = std::move(request->result)] { callback(result); });
}

// HTTP/2 status lines carry no reason phrase, so Finish takes one from here. An unlisted status
// gives an empty text, and the error text is then the bare number, as in "HTTP 418".
std::string_view ReasonFallback(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 202:
            return "Accepted";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 413:
            return "Payload Too Large";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "";
    }
}

// Codes not listed, such as CURLE_TOO_MANY_REDIRECTS, count as Protocol.
HttpError ErrorKind(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_SSL_CONNECT_ERROR:
            return HttpError::Connection;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
        case CURLE_BAD_FUNCTION_ARGUMENT:
            return HttpError::InvalidRequest;
        default:
            return HttpError::Protocol;
    }
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<Request*>(user);
    size_t bytes = size * count;
    // Exactly kMaxBodyBytes (67,108,864) is still accepted. This running count is needed because a
    // response may not declare its length. The flag lets Finish tell this abort from other write
    // errors.
    if (request->result.body.size() + bytes > Http::kMaxBodyBytes) {
        request->tooLarge = true;
        return 0;  // aborts the transfer
    }
    request->result.body.append(data, bytes);
    return bytes;
}

// Keeps the reason phrase of the last status line (after redirects and 100 Continue).
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<Request*>(user);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        // In "HTTP/1.1 404 Not Found" the spaces at 8 and 12 bracket the code, and the phrase
        // starts at 13. A line without a second space leaves the message empty.
        size_t codeStart = line.find(' ');
        size_t reasonStart = codeStart == std::string_view::npos ? codeStart : line.find(' ', codeStart + 1);
        request->result.statusMessage =
            reasonStart == std::string_view::npos ? std::string() : std::string(line.substr(reasonStart + 1));
        // A new status line starts a new response, so body bytes gathered from an earlier one must
        // not be kept in front of it.
        request->result.body.clear();
    }
    return size * count;
}

// Fills the easy handle; false (with the result set) when curl refuses an option.
bool Prepare(Request& request) {
    request.easy = curl_easy_init();
    if (!request.easy) {
        SetError(request.result, HttpError::Protocol, "cannot create a transfer");
        return false;
    }
    CURL* easy = request.easy;
    CURLcode code = CURLE_OK;
    // The first refused option sticks: later calls are skipped and the code is kept, so the single
    // check at the end covers them all.
    auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 10L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_NOPROXY, "*");
    set(CURLOPT_ERRORBUFFER, request.errorBuffer);
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&request));
    set(CURLOPT_HEADERFUNCTION, &OnHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(&request));
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Http::kMaxBodyBytes));
    // curl reads 0 as no time-out, so a tiny positive value is raised to 1 ms: 0.0004 s is 0.4 ms,
    // which the cast would turn into 0. The upper bound keeps the cast to long from overflowing.
    if (request.timeoutSeconds > 0 && std::isfinite(request.timeoutSeconds)) {
        double ms = std::min(request.timeoutSeconds * 1000.0, static_cast<double>(LONG_MAX / 2));
        set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(ms)));
    }
    // CURLOPT_POSTFIELDS does not copy the body, which therefore has to stay unchanged in the
    // Request during the transfer. The explicit size lets it contain NUL bytes.
    if (request.post) {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_POSTFIELDS, request.body.data());
    }
    for (const auto& [name, value] : request.headers)
        request.headerList = curl_slist_append(request.headerList, (name + ": " + value).c_str());
    // No waiting for "100 Continue" before sending a body.
    request.headerList = curl_slist_append(request.headerList, "Expect:");
    set(CURLOPT_HTTPHEADER, request.headerList);
    if (code != CURLE_OK) {
        SetError(request.result, HttpError::InvalidRequest, curl_easy_strerror(code));
        return false;
    }
    return true;
}

void Finish(Request& request, CURLcode code) {
    HttpResult& result = request.result;
    // CURLE_OK means a complete response arrived, whatever its status. A 404 therefore keeps error
    // None and its body, but gets the error text "HTTP 404 Not Found".
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &status);
        result.error = HttpError::None;
        result.networkError = false;
        result.status = static_cast<int>(status);
        if (result.statusMessage.empty()) result.statusMessage = ReasonFallback(result.status);
        if (!result.IsSuccess())
            result.errorText =
                "HTTP " + std::to_string(status) + (result.statusMessage.empty() ? "" : " " + result.statusMessage);
        return;
    }
    // Tested before the general mapping because an abort in OnBody reaches here as a plain write
    // error, whose text would not mention the size. CURLE_FILESIZE_EXCEEDED is curl's own refusal
    // under CURLOPT_MAXFILESIZE_LARGE.
    if (request.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        SetError(result, HttpError::Protocol, "response larger than " + std::to_string(Http::kMaxBodyBytes) + " bytes");
        return;
    }
    // The error buffer usually holds more detail than the generic text, but curl may leave it
    // empty.
    SetError(result, ErrorKind(code), request.errorBuffer[0] ? request.errorBuffer : curl_easy_strerror(code));
}

// One thread drives every transfer through a curl multi handle.
class Worker {
public:
    // The thread starts in the constructor body, not in the initializer list: the mutex, queue and
    // flags are declared after _thread and must be initialised before Run touches them.
    Worker() : _multi(curl_multi_init()) {
        _thread = std::thread([this] { Run(); });
    }
    ~Worker() {
        // Stop joins the thread, so nothing is using the multi handle when it is cleaned up. After
        // Shutdown this is a second stop and finds no thread left to join.
        Stop(false);
        curl_multi_cleanup(_multi);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Enqueue(std::unique_ptr<Request> request) {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(request));
        }
        // Ends the worker's poll early. A wakeup sent while the worker is not polling makes its
        // next poll return at once, so a request queued just after the swap does not wait out the
        // poll.
        curl_multi_wakeup(_multi);
    }

    // deliver: whether the cancelled requests still get their callbacks (not at process exit,
    // when the dispatcher may already be gone).
    void Stop(bool deliver) {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
            _deliverOnStop = deliver;
        }
        curl_multi_wakeup(_multi);
        if (_thread.joinable()) _thread.join();
    }

private:
    void Run() {
        std::unordered_map<CURL*, std::unique_ptr<Request>> active;
        while (true) {
            std::vector<std::unique_ptr<Request>> incoming;
            bool stopping = false;
            bool deliver = false;
            {
                std::lock_guard lock(_mutex);
                // Taking the whole queue in one swap keeps the lock short; curl and Deliver run
                // without it, so Enqueue is not held up by transfers.
                incoming.swap(_queue);
                stopping = _stopping;
                deliver = _deliverOnStop;
            }
            if (stopping) {
                // Handles under way are detached first, then joined with the requests that never
                // started, so both groups end with the same Shutdown result. Those not delivered
                // are freed when incoming goes out of scope.
                for (auto& [easy, request] : active) {
                    curl_multi_remove_handle(_multi, easy);
                    incoming.push_back(std::move(request));
                }
                for (auto& request : incoming) {
                    SetError(request->result, HttpError::Shutdown, "shutdown");
                    if (deliver) Deliver(std::move(request));
                }
                return;
            }
            for (auto& request : incoming) {
                // A request that cannot be set up is answered here and never enters the active
                // map.
                if (!Prepare(*request)) {
                    Deliver(std::move(request));
                    continue;
                }
                if (CURLMcode added = curl_multi_add_handle(_multi, request->easy); added != CURLM_OK) {
                    SetError(request->result, HttpError::Protocol, curl_multi_strerror(added));
                    Deliver(std::move(request));
                    continue;
                }
                CURL* easy = request->easy;
                active.emplace(easy, std::move(request));
            }

            int running = 0;
            // Runs right after new handles are added, since this call is what starts them. It does
            // not block; finished transfers are then collected from the message queue.
            curl_multi_perform(_multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                CURL* easy = message->easy_handle;
                CURLcode code = message->data.result;  // read before the message is invalidated
                curl_multi_remove_handle(_multi, easy);
                auto found = active.find(easy);
                if (found == active.end()) continue;
                std::unique_ptr<Request> request = std::move(found->second);
                active.erase(found);
                // Finish reads the status from the easy handle, so it has to run before Deliver,
                // which destroys the request.
                Finish(*request, code);
                Deliver(std::move(request));
            }
            // Sleeps until there is socket activity, a wakeup or a curl timer, for one second at
            // most.
            curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
        }
    }

    CURLM* _multi;
    std::thread _thread;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Request>> _queue;
    bool _stopping = false;
    bool _deliverOnStop = false;
};

struct Client {
    std::mutex mutex;
    std::unique_ptr<Worker> worker;

    // The dispatcher is made first so that it outlives this object at exit.
    Client() { MainThreadDispatcher::Main(); }
};

Client& TheClient() {
    static Client client;
    return client;
}

bool IsTokenChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

// Empty when the request may be sent.
std::string Validate(const Request& request) {
    if (request.url.empty()) return "empty URL";
    // The cast makes bytes above 0x7F compare as large values, so they pass, while controls and
    // spaces are refused.
    for (char c : request.url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return "the URL holds a space or a control character";
    size_t schemeEnd = request.url.find("://");
    std::string scheme = request.url.substr(0, schemeEnd == std::string::npos ? 0 : schemeEnd);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") return "only http and https URLs are allowed";
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar))
            return "invalid header name \"" + name + "\"";
        // A line break would end the header early and turn the rest of the value into further
        // header lines. The explicit length 3 keeps the NUL in the search set.
        if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            return "the value of header \"" + name + "\" holds a line break or NUL";
    }
    return {};
}

void Submit(std::unique_ptr<Request> request) {
    static std::once_flag curlReady;
    // Must come before the first Worker, whose constructor already calls into curl.
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    if (std::string problem = Validate(*request); !problem.empty()) {
        Log::Warning("Http: refused request to \"" + request->url + "\": " + problem);
        SetError(request->result, HttpError::InvalidRequest, problem);
        Deliver(std::move(request));
        return;
    }
    Client& client = TheClient();
    // Held through Enqueue so that Shutdown cannot take the worker away between its creation and
    // the hand-over of the request.
    std::lock_guard lock(client.mutex);
    if (!client.worker) client.worker = std::make_unique<Worker>();
    client.worker->Enqueue(std::move(request));
}

}  // namespace

void Http::Get(std::string url, double timeoutSeconds, Callback callback) {
    auto request = std::make_unique<Request>();
    request->url = std::move(url);
    request->timeoutSeconds = timeoutSeconds;
    request->callback = std::move(callback);
    Submit(std::move(request));
}

void Http::Post(std::string url, std::string body, HttpHeaders headers, Callback callback, double timeoutSeconds) {
    auto request = std::make_unique<Request>();
    request->url = std::move(url);
    request->post = true;
    request->body = std::move(body);
    request->headers = std::move(headers);
    request->timeoutSeconds = timeoutSeconds;
    request->callback = std::move(callback);
    Submit(std::move(request));
}

void Http::Shutdown() {
    std::unique_ptr<Worker> worker;
    {
        Client& client = TheClient();
        std::lock_guard lock(client.mutex);
        // Only the move happens under the lock. The join comes after it, and because the pointer
        // is now empty, a later Submit creates a new worker.
        worker = std::move(client.worker);
    }
    if (worker) worker->Stop(true);
}

}  // namespace engine

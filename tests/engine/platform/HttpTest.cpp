/*
 * Runs the HTTP client against a live cpp-httplib server on loopback, so real sockets, time-outs
 * and redirects are exercised. The fixture starts the server on its own thread, and Collect()
 * makes callbacks that append to _results. Results arrive through the main-thread dispatcher, so a
 * test has to drain it, usually by way of WaitForResults, before it can see one. The /slow handler
 * parks on a condition variable shared with the tests, which lets them keep a request in flight
 * for as long as they need. TearDown releases that handler, shuts the client down and drains once
 * more before the server thread is joined.
 */
#include "engine/platform/Http.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using engine::Http;
using engine::HttpError;
using engine::HttpResult;
using engine::MainThreadDispatcher;
using namespace std::chrono_literals;

namespace {

// Drains the dispatcher as the frame loop would, until done or a generous deadline passes.
// This waits for real sockets; no assertion depends on how long it takes.
bool DrainUntil(const std::function<bool()>& done) {
    // The steady clock keeps the deadline right even if the wall clock is set while the test
    // waits.
    auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Drain runs the queued callbacks on the calling thread, so a predicate that looks at
        // _results needs no lock.
        MainThreadDispatcher::Main().Drain();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        _server.Get("/ok", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello body", "text/plain");
        });
        // Tells the test that the request has arrived, then holds it until _release is set.
        // wait_for gives up _mutex while it sleeps, so the test can take the lock to read
        // _slowEntered or set _release. The 30 s limit lets the handler return even if nothing
        // releases it.
        _server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            _slowEntered = true;
            _changed.notify_all();
            _changed.wait_for(lock, 30s, [this] { return _release; });
            response.set_content("late", "text/plain");
        });
        _server.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/passwd");
        });
        _server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type") + "|" + request.get_header_value("X-Token") +
                                     "|" + request.body,
                                 "text/plain");
        });
        // Binding comes before the thread starts, so _port is known before any test builds a URL,
        // and parallel runs do not compete for a fixed port.
        _port = _server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(_port, 0);
        _thread = std::thread([this] { _server.listen_after_bind(); });
        ASSERT_TRUE(DrainUntil([this] { return _server.is_running(); }));
    }

    // The order matters. Parked handlers are released first, or the server thread could not finish
    // and join() would wait for them. Shutdown then ends the open requests, and the drain delivers
    // their callbacks while the fixture they point to is still alive.
    void TearDown() override {
        {
            std::lock_guard lock(_mutex);
            _release = true;
        }
        _changed.notify_all();
        Http::Shutdown();
        MainThreadDispatcher::Main().Drain();
        _server.stop();
        if (_thread.joinable()) _thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    // The callback holds a pointer to the fixture, so it must run before the fixture is destroyed.
    // _results has no lock; the thread check is what shows that none is needed.
    Http::Callback Collect() {
        return [this](const HttpResult& result) {
            EXPECT_EQ(std::this_thread::get_id(), _mainThread);
            _results.push_back(result);
        };
    }

    bool WaitForResults(size_t count) {
        return DrainUntil([&] { return _results.size() >= count; });
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    // Guards _slowEntered and _release, which the server's handler threads share with the test
    // thread.
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _slowEntered = false;
    bool _release = false;
    // Set while the fixture is constructed, on the same thread that later runs the test body and
    // drains the dispatcher.
    std::thread::id _mainThread = std::this_thread::get_id();
    std::vector<HttpResult> _results;
};

TEST_F(HttpTest, ResponsesArriveOnTheMainThreadWithStatusAndBody) {
    Http::Get(Url("/ok"), 10, Collect());
    Http::Get(Url("/missing"), 10, Collect());
    ASSERT_TRUE(WaitForResults(2));
    ASSERT_EQ(_results.size(), 2u);
    // The two requests run independently and may finish in either order, so the results are told
    // apart by status and not by position.
    const HttpResult& ok = _results[0].status == 200 ? _results[0] : _results[1];
    const HttpResult& missing = _results[0].status == 200 ? _results[1] : _results[0];

    EXPECT_EQ(ok.error, HttpError::None);
    EXPECT_TRUE(ok.IsSuccess());
    EXPECT_EQ(ok.body, "hello body");
    EXPECT_EQ(ok.errorText, "");

    // An error status is an answer, not a network error.
    EXPECT_EQ(missing.error, HttpError::None);
    EXPECT_FALSE(missing.networkError);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.statusMessage, "Not Found");
    EXPECT_FALSE(missing.IsSuccess());
    EXPECT_NE(missing.errorText.find("404"), std::string::npos);
}

TEST_F(HttpTest, PostSendsHeadersAndTheWholeBody) {
    // 12 + 200000 + 3 = 200015 bytes, far more than one socket read usually returns, so a body cut
    // short or sent in part would show in the echo.
    std::string body = "{\"buffer\":[\"" + std::string(200000, 'e') + "\"]}";
    Http::Post(Url("/echo"), body, {{"Content-Type", "application/json; charset=UTF-8"}, {"X-Token", "abc"}},
               Collect());
    ASSERT_TRUE(WaitForResults(1));
    EXPECT_EQ(_results[0].status, 200);
    EXPECT_EQ(_results[0].body, "application/json; charset=UTF-8|abc|" + body);
}

TEST_F(HttpTest, ARefusedConnectionIsAConnectionError) {
    // Bound but not listening: connecting is refused, and no other test can take the port.
    int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The port was left at zero for the system to choose; getsockname reads back the one it chose.
    socklen_t length = sizeof address;
    getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);

    Http::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/", 10, Collect());
    ASSERT_TRUE(WaitForResults(1));
    // The socket stays bound until the result is in, which keeps the port reserved while the
    // client connects.
    close(socketFd);
    EXPECT_EQ(_results[0].error, HttpError::Connection);
    EXPECT_TRUE(_results[0].networkError);
    EXPECT_EQ(_results[0].status, 0);
    EXPECT_FALSE(_results[0].errorText.empty());
}

TEST_F(HttpTest, AHandlerSlowerThanTheTimeOutGivesATimeout) {
    // The handler waits up to 30 s and is released in TearDown, so the client's 1 s limit runs out
    // first and the text "late" must not reach the result.
    Http::Get(Url("/slow"), 1.0, Collect());
    ASSERT_TRUE(WaitForResults(1));
    EXPECT_EQ(_results[0].error, HttpError::Timeout);
    EXPECT_TRUE(_results[0].networkError);
    EXPECT_TRUE(_results[0].body.empty());
}

TEST_F(HttpTest, UnsafeOrForeignRequestsAreRefusedWithOneCallback) {
    struct Case {
        std::string url;
        engine::HttpHeaders headers;
    };
    // In order: two schemes that are not HTTP, an empty URL, a URL without a scheme, a raw space
    // in the query, a header value whose line break would start a second header, and a header name
    // containing a space.
    const std::vector<Case> cases = {
        {"ftp://127.0.0.1/file", {}},
        {"file:///etc/passwd", {}},
        {"", {}},
        {"127.0.0.1:" + std::to_string(_port) + "/ok", {}},
        {Url("/ok?a b"), {}},
        {Url("/echo"), {{"X-Token", "a\r\nX-Injected: 1"}}},
        {Url("/echo"), {{"Bad Name", "v"}}},
    };
    engine::LogCapture log;
    for (const Case& c : cases) Http::Post(c.url, "body", c.headers, Collect());
    EXPECT_TRUE(_results.empty());  // never inside the call
    ASSERT_TRUE(WaitForResults(cases.size()));
    // One more drain would bring out a second callback for the same request, so the equality below
    // means exactly one each.
    MainThreadDispatcher::Main().Drain();
    ASSERT_EQ(_results.size(), cases.size());
    for (const HttpResult& result : _results) {
        EXPECT_EQ(result.error, HttpError::InvalidRequest) << result.errorText;
        EXPECT_TRUE(result.networkError);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), static_cast<int>(cases.size()));

    // A redirect may not lead to another scheme either.
    Http::Get(Url("/to-file"), 10, Collect());
    ASSERT_TRUE(WaitForResults(cases.size() + 1));
    // Only the presence of an error is required here, not which one, together with an empty body.
    EXPECT_NE(_results.back().error, HttpError::None);
    EXPECT_TRUE(_results.back().body.empty());
}

TEST_F(HttpTest, ShutdownEndsPendingRequestsWithExactlyOneCallbackEach) {
    Http::Get(Url("/slow"), 0, Collect());  // no time-out: only the shutdown ends it
    {
        // Waits until the first request is inside the server's handler, so Shutdown has to break
        // off an exchange in progress. The second request gets no such wait and may be at any
        // stage.
        std::unique_lock lock(_mutex);
        ASSERT_TRUE(_changed.wait_for(lock, 30s, [this] { return _slowEntered; }));
    }
    Http::Get(Url("/slow"), 0, Collect());
    Http::Shutdown();
    EXPECT_TRUE(_results.empty());  // delivered through the dispatcher
    MainThreadDispatcher::Main().Drain();
    ASSERT_EQ(_results.size(), 2u);
    for (const HttpResult& result : _results) {
        EXPECT_EQ(result.error, HttpError::Shutdown);
        EXPECT_TRUE(result.networkError);
    }

    {
        // Lets handlers still parked in the server return, although their client side has already
        // been ended.
        std::lock_guard lock(_mutex);
        _release = true;
    }
    _changed.notify_all();
    Http::Get(Url("/ok"), 10, Collect());  // the client works again after a shutdown
    ASSERT_TRUE(WaitForResults(3));
    // A late answer to one of the two ended requests would turn up here as a fourth result.
    MainThreadDispatcher::Main().Drain();
    ASSERT_EQ(_results.size(), 3u);
    EXPECT_EQ(_results[2].status, 200);
}

}  // namespace

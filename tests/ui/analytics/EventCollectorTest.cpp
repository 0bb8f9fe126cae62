/*
 * Drives the event collector against a real HTTP server on the loopback address, using a simulated
 * clock for the quiet time and back-off. Requests run on a worker and their results reach the
 * collector when the main-thread dispatcher is drained, so a test decides when an answer takes
 * effect. The server handler and the log sink write what they see into lists under one mutex, and
 * the tests read them back. PlayerPrefs holds the stored copy of the buffer and is closed before
 * and after each test.
 */
#include "ui/analytics/EventCollector.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace game::testing {
namespace {

constexpr double kFrame = 0.1;

// A local collector endpoint that records every posted body; each test sets its answer.
class EventCollectorTest : public ::testing::Test {
protected:
    EventCollectorTest() {
        engine::PlayerPrefs::Close();
        server.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // The lock ends with this inner block. Held through the wait below, it would block
                // Posts() for as long as the answer is held back.
                std::lock_guard lock(mutex);
                bodies.push_back(request.body);
                contentType = request.get_header_value("Content-Type");
            }
            // A held answer stands for a collector that never answers.
            while (hold) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            response.status = status.load();
        });
        // The system picks a free port here, so the address given to the collector can be put
        // together only after this call.
        port = server.bind_to_any_port("127.0.0.1");
        serverThread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        collector.eventless = false;
        collector.debug = true;
        collector.uriString = "http://127.0.0.1:" + std::to_string(port) + "/events";
        sink = engine::Log::AddSink([this](const engine::LogEntry& entry) {
            std::lock_guard lock(mutex);
            logs.push_back(entry.message);
        });
    }
    ~EventCollectorTest() override {
        // The order matters: a held handler must be released before the server can finish.
        // Shutdown ends open requests, and Drain then hands over their results while the collector
        // still exists. The sink captures this fixture, so it is removed before the members go,
        // and the server thread is joined because destroying a joinable thread ends the process.
        hold = false;
        engine::Http::Shutdown();
        engine::MainThreadDispatcher::Main().Drain();
        engine::Log::RemoveSink(sink);
        server.stop();
        serverThread.join();
        engine::PlayerPrefs::Close();
    }

    // One frame of the sender; an answer under way is awaited (the request runs on a worker).
    void Frame() {
        // Time advances by one frame however long the answer really takes, so measured waits don't
        // depend on the speed of the machine.
        now += kFrame;
        collector.Update(now);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (collector.isSending() && std::chrono::steady_clock::now() < deadline) {
            engine::MainThreadDispatcher::Main().Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed assertion leaves just this helper; the calling test goes on.
        ASSERT_FALSE(collector.isSending());
    }
    // Frames until a post has gone out; returns the quiet seconds it needed.
    double FramesUntilPost() {
        const size_t before = Posts();
        const double start = now;
        // Gives up after 200 frames, 20 simulated seconds. The result is then about 20, which is
        // above the upper limit of each caller that checks the wait.
        for (int i = 0; i < 200 && Posts() == before; ++i) Frame();
        return now - start;
    }
    size_t Posts() {
        std::lock_guard lock(mutex);
        return bodies.size();
    }
    bool Logged(const std::string& part) {
        std::lock_guard lock(mutex);
        for (const auto& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    httplib::Server server;
    std::thread serverThread;
    int port = 0;
    std::atomic<int> status{200};
    std::atomic<bool> hold{false};
    std::mutex mutex;
    std::vector<std::string> bodies;
    std::vector<std::string> logs;
    std::string contentType;
    int sink = 0;
    double now = 0;
    EventCollector collector;
};

TEST_F(EventCollectorTest, QuietBufferIsPostedInOneBatchAndClearedOnSuccess) {
    // The second event arrives at 3 s and restarts the quiet time. Counted from the first event,
    // the post would go out only 3 s after the second one, and the check for more than 6 s would
    // fail.
    collector.AddEvent(R"({"event_name":"a"})", now);
    for (int i = 0; i < 30; ++i) Frame();  // 3 s later
    collector.AddEvent(R"({"event_name":"b"})", now);
    const double added = now;
    FramesUntilPost();
    EXPECT_GT(now - added, 6.0);
    // Two frames of slack cover the frame in which the limit is passed and the rounding of many
    // added 0.1 steps.
    EXPECT_LT(now - added, 6.0 + 2 * kFrame);
    ASSERT_EQ(Posts(), 1u);
    EXPECT_EQ(bodies[0], R"({"buffer":["{\"event_name\":\"a\"}","{\"event_name\":\"b\"}"]})");
    EXPECT_EQ(contentType, "application/json; charset=UTF-8");
    EXPECT_TRUE(collector.buffer().empty());
    // The stored copy is emptied too; otherwise a later LoadBuffer would bring back events that
    // were already delivered.
    EXPECT_EQ(engine::PlayerPrefs::GetString(EventCollector::BufferKey), R"({"buffer":[]})");
}

TEST_F(EventCollectorTest, FailuresDoubleTheCappedBackOffAndASuccessResetsIt) {
    status = 500;
    collector.AddEvent("{}", now);
    for (int failures = 1; failures <= 3; ++failures) {
        FramesUntilPost();
        // The back-off starts at 1 and doubles to 2, 4 and 8. With the fixed 5 s the waits before
        // these three posts are 6, 7 and 9 s, well within the limit of FramesUntilPost.
        EXPECT_EQ(collector.eventsSendingBackoff, 1 << failures);
    }
    EXPECT_TRUE(Logged("Events sending error"));
    EXPECT_EQ(collector.buffer().size(), 1u);
    // After three failures the next attempt waits for more than 5 + 8 quiet seconds.
    status = 200;
    const double waited = FramesUntilPost();
    EXPECT_GT(waited, 13.0);
    EXPECT_LT(waited, 13.0 + 2 * kFrame);
    EXPECT_EQ(collector.eventsSendingBackoff, 1);
    EXPECT_TRUE(collector.buffer().empty());

    // However long the endpoint fails, the back-off stays bounded.
    status = 500;
    // Starts at the cap, so one more failure shows that doubling stops there. SendEvents is called
    // directly, which skips the quiet time.
    collector.eventsSendingBackoff = EventCollector::kMaxBackoffSeconds;
    collector.AddEvent("{}", now);
    collector.SendEvents(now);
    Frame();
    EXPECT_EQ(collector.eventsSendingBackoff, EventCollector::kMaxBackoffSeconds);
}

TEST_F(EventCollectorTest, AnUnreachableEndpointIsAFailureWithoutResponse) {
    collector.uriString = "http://127.0.0.1:1/events";
    collector.AddEvent("{}", now);
    collector.SendEvents(now);
    // FramesUntilPost can't be used here: the local server receives nothing, so its count would
    // stay at zero. Frame waits for the failure instead.
    Frame();
    EXPECT_EQ(collector.eventsSendingBackoff, 2);
    EXPECT_TRUE(Logged("Events sending error: res is null"));
}

TEST_F(EventCollectorTest, ARequestEndedByShutdownIsAFailedSendAndTheNextOneGoesOut) {
    hold = true;
    collector.AddEvent("1", now);
    collector.SendEvents(now);
    // Waits until the server has the body, so that the shutdown cuts off a request that is really
    // under way.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Posts() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_EQ(Posts(), 1u);
    engine::Http::Shutdown();
    engine::MainThreadDispatcher::Main().Drain();
    EXPECT_FALSE(collector.isSending()) << "a send without an answer would block every later one";
    EXPECT_EQ(collector.eventsSendingBackoff, 2);
    EXPECT_EQ(collector.buffer(), std::vector<std::string>{"1"});
    hold = false;
    FramesUntilPost();
    // The server sees the same event twice: it recorded the first body, but without an answer the
    // collector has to keep the event and send it again.
    EXPECT_EQ(Posts(), 2u);
    EXPECT_TRUE(collector.buffer().empty());
}

TEST_F(EventCollectorTest, EventsDroppedPastTheBoundDuringARequestLeaveTheNewerOnesAfterItsSuccess) {
    // The request carries events 0 to 99, and the three late ones push out 0, 1 and 2. The success
    // may then remove just the 97 that are left of the batch. Taking a full hundred from the front
    // would also lose 100, 101 and 102, which were not sent.
    for (size_t i = 0; i < EventCollector::kMaxBufferedEvents; ++i) collector.AddEvent(std::to_string(i), now);
    collector.SendEvents(now);
    ASSERT_TRUE(collector.isSending());
    // Three of the hundred under way are dropped meanwhile.
    for (const char* late : {"a", "b", "c"}) collector.AddEvent(late, now);
    Frame();
    ASSERT_EQ(collector.buffer().size(), EventCollector::kMaxBufferedEvents - EventCollector::kBatchSize + 3);
    EXPECT_EQ(collector.buffer().front(), std::to_string(EventCollector::kBatchSize));
    EXPECT_EQ(collector.buffer().back(), "c");
}

TEST_F(EventCollectorTest, WhatASuccessLeavesWaitsAFullQuietTimeAfterTheAnswer) {
    // One event more than a batch holds, so exactly one is left over after the success.
    for (size_t i = 0; i < EventCollector::kBatchSize + 1; ++i) collector.AddEvent(std::to_string(i), now);
    hold = true;
    collector.SendEvents(now);
    // The answer takes 3 s; frames go on meanwhile.
    for (int i = 0; i < 30; ++i) {
        // Update is called directly because Frame would wait for the held answer until its
        // deadline.
        now += kFrame;
        collector.Update(now);
    }
    hold = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (collector.isSending() && std::chrono::steady_clock::now() < deadline) {
        engine::MainThreadDispatcher::Main().Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(collector.isSending());
    ASSERT_EQ(collector.buffer().size(), 1u);
    // The send was at 0 s and the answer is taken at 3 s. A quiet time counted from the send would
    // end after 3 more seconds instead of 6.
    const double waited = FramesUntilPost();
    EXPECT_GT(waited, 6.0);
    EXPECT_LT(waited, 6.0 + 2 * kFrame);
}

TEST_F(EventCollectorTest, EventsAddedDuringARequestStayAfterItsSuccess) {
    collector.AddEvent("1", now);
    collector.SendEvents(now);
    ASSERT_TRUE(collector.isSending());
    collector.AddEvent("2", now);
    Frame();
    EXPECT_EQ(collector.buffer(), std::vector<std::string>{"2"});
}

TEST_F(EventCollectorTest, LargeBuffersGoOutInBatchesAndTheOldestAreDroppedPastTheBound) {
    // Each add past the bound drops one event, hence the logged "dropped 1". Events 0 to 4 are
    // gone, so the batch starts at 5 and the next front is 5 plus the batch size.
    for (size_t i = 0; i < EventCollector::kMaxBufferedEvents + 5; ++i) collector.AddEvent(std::to_string(i), now);
    EXPECT_EQ(collector.buffer().size(), EventCollector::kMaxBufferedEvents);
    EXPECT_EQ(collector.buffer().front(), "5");
    EXPECT_TRUE(Logged("dropped 1 oldest"));
    collector.SendEvents(now);
    Frame();
    EXPECT_EQ(collector.buffer().size(), EventCollector::kMaxBufferedEvents - EventCollector::kBatchSize);
    EXPECT_EQ(collector.buffer().front(), std::to_string(5 + EventCollector::kBatchSize));
}

TEST_F(EventCollectorTest, NothingIsSentWhileEventlessOrWithoutAUsableEndpoint) {
    // The uri is copied into the table before the loop overwrites it, so the eventless case has a
    // working endpoint and is held back by its flag alone.
    const struct {
        const char* label;
        bool eventless;
        std::string uri;
    } cases[] = {
        {"eventless", true, collector.uriString},
        {"no endpoint", false, ""},
        {"plain http elsewhere", false, "http://example.com/events"},
        {"lookalike local host", false, "http://127.0.0.1.example.com/events"},
    };
    for (const auto& c : cases) {
        // Recording is switched on for the add, so that there is something to send in each case.
        collector.eventless = false;
        collector.AddEvent("{}", now);
        collector.eventless = c.eventless;
        collector.uriString = c.uri;
        // 100 frames are 10 s, longer than the 6 s after which a usable endpoint would get its
        // post.
        for (int i = 0; i < 100; ++i) Frame();
        EXPECT_EQ(Posts(), 0u) << c.label;
    }
    collector.eventless = true;
    const size_t stored = collector.buffer().size();
    collector.AddEvent("{}", now);
    EXPECT_EQ(collector.buffer().size(), stored) << "eventless records nothing";
    EXPECT_TRUE(AnalyticsSettings::IsAllowed("https://collector.example.com/events"));
    EXPECT_FALSE(AnalyticsSettings::IsAllowed("ftp://127.0.0.1/events"));
}

TEST_F(EventCollectorTest, StoredBufferIsReadBackAndUnreadableTextIsAbsent) {
    // The raw string holds a backslash and u00E9 as plain characters. The round trip must return
    // that escape unchanged, not the decoded letter.
    collector.AddEvent(R"({"x":"\u00E9"})", now);
    EventCollector second;
    second.LoadBuffer();
    EXPECT_EQ(second.buffer(), collector.buffer());

    // In turn: broken JSON, entries that are not texts, an array at the top, and an object without
    // the buffer field.
    for (const char* stored : {"{not json", R"({"buffer":[1,2]})", R"(["a"])", R"({"other":[]})"}) {
        engine::PlayerPrefs::SetString(EventCollector::BufferKey, stored);
        EventCollector loaded;
        loaded.LoadBuffer();
        EXPECT_TRUE(loaded.buffer().empty()) << stored;
        EXPECT_EQ(engine::PlayerPrefs::GetString(EventCollector::BufferKey), stored) << "left untouched";
    }
    EXPECT_TRUE(Logged("Stored analytics events could not be read"));
}

}  // namespace
}  // namespace game::testing

/*
 * Runs the TCP and UDP classes against each other over loopback. Sockets are served by network
 * threads, while the test waits for reports by pumping the main dispatcher, so a check usually
 * follows a PumpUntil and, where a report must not come twice, a further PumpFor. ConnectedPair
 * extends the plain fixture: it joins a listener and a connector, keeps both ends of the
 * connection and collects the bytes each one reads.
 */
#include <gtest/gtest.h>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/post.hpp>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <mutex>
#include <string>
#include <vector>

#include "lanlink/connection/LoopbackSupport.h"
#include "lanlink/transport/IoRuntime.h"
#include "lanlink/transport/TCPConnection.h"
#include "lanlink/transport/TCPConnector.h"
#include "lanlink/transport/TCPListener.h"
#include "lanlink/transport/UDPTerminal.h"

namespace glimmet {
namespace {

using namespace glimmet::testing;

// Base of the socket tests. The dispatcher scope lives as long as the fixture, so reports can
// still be pumped in TearDown, and FreePort is asked again for each test.
class TransportFixture : public ::testing::Test {
protected:
    DispatcherScope dispatcher;
    std::uint16_t port = FreePort();
};

TEST_F(TransportFixture, ConnectToAPortWithoutListenerReportsOnce) {
    auto connector = std::make_shared<TCPConnector>(port);
    int reports = 0;
    bool gotConnection = false;
    connector->SetOnConnected([&](const std::string& ip, std::shared_ptr<TCPConnection> connection) {
        ++reports;
        gotConnection = connection != nullptr;
        EXPECT_EQ(ip, "127.0.0.1");
    });
    connector->Connect("127.0.0.1");
    ASSERT_TRUE(PumpUntil([&] { return reports == 1; }));
    // Pumps on after the first report, so that a second one would be counted before the check.
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(gotConnection);
}

TEST_F(TransportFixture, UnparsableAddressReportsFailure) {
    auto connector = std::make_shared<TCPConnector>(port);
    int failures = 0;
    connector->SetOnConnected([&](const std::string&, std::shared_ptr<TCPConnection> connection) {
        // A failed connect comes through the same handler as a success, with a null connection.
        if (!connection) ++failures;
    });
    connector->Connect("not an address");
    EXPECT_TRUE(PumpUntil([&] { return failures == 1; }));
}

TEST_F(TransportFixture, ListenerOnATakenPortReportsFailure) {
    auto first = std::make_shared<TCPListener>(port);
    ASSERT_TRUE(first->Start());
    auto second = std::make_shared<TCPListener>(port);
    // The first listener still holds the port; the failure is told by the return value, not by an
    // exception.
    EXPECT_FALSE(second->Start());
    EXPECT_FALSE(second->IsActive());
    first->Stop();
}

// The network threads live to the end of the process, so a report they post while the process
// exits must still find the dispatcher.
void PostFromTheNetworkThreadsForever() {
    // asio::post only queues the handler, so posting itself again keeps the network threads busy
    // without the stack growing.
    asio::post(IoRuntime::Context(), [] {
        Global::Post([] {});
        PostFromTheNetworkThreadsForever();
    });
}

TEST(NetworkThreadsAtExit, ReportsPostedDuringExitFindTheDispatcher) {
    // The threadsafe style starts the test program anew for the child, which then has network
    // threads of its own; a plain fork would carry over only the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit begins once 100 reports are queued, so the network threads are known to be posting by
    // then. std::exit does not unwind the stack, so the local DispatcherScope is not destroyed on
    // the way out.
    EXPECT_EXIT(
        {
            DispatcherScope dispatcher;
            PostFromTheNetworkThreadsForever();
            while (engine::MainThreadDispatcher::Main().PendingCount() < 100) std::this_thread::yield();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// One accepted connection and the connector's side of it.
class ConnectedPair : public TransportFixture {
protected:
    // Handlers are set before Start and Connect, so that no connection is reported while there is
    // nobody to take it.
    void SetUp() override {
        listener = std::make_shared<TCPListener>(port);
        listener->SetOnConnected([this](std::shared_ptr<TCPConnection> connection) {
            // A null connection means a failed accept, which is also how a stopped listener
            // reports its end.
            if (!connection) {
                ++failedAccepts;
                return;
            }
            accepted = connection;
            accepted->SetOnPoll(ReadInto(serverBytes));
            accepted->SetOnDisconnected([this](const std::shared_ptr<TCPConnection>&) { ++serverDisconnects; });
        });
        ASSERT_TRUE(listener->Start());
        connector = std::make_shared<TCPConnector>(port);
        connector->SetOnConnected([this](const std::string&, std::shared_ptr<TCPConnection> connection) {
            outgoing = connection;
            if (!outgoing) return;
            outgoing->SetOnPoll(ReadInto(clientBytes));
            outgoing->SetOnDisconnected([this](const std::shared_ptr<TCPConnection>&) { ++clientDisconnects; });
        });
        connector->Connect("127.0.0.1");
        // The two ends are reported separately, so both are awaited; a test body may then use
        // either without a null check.
        ASSERT_TRUE(PumpUntil([&] { return accepted && outgoing; }));
    }
    // Runs even when SetUp failed halfway, hence the null checks on the two ends; the listener is
    // made in SetUp's first line. The handlers capture the fixture, so the last pump lets reports
    // already on their way run while it still exists.
    void TearDown() override {
        if (outgoing) outgoing->Disconnect();
        if (accepted) accepted->Disconnect();
        listener->Stop();
        PumpFor(std::chrono::milliseconds(5));
    }

    // Bytes appended by a network thread and read by the test's thread.
    class Received {
    public:
        void Append(const ByteArray& buffer, std::int32_t count) {
            std::lock_guard lock(_mutex);
            // Takes only the first count bytes, since a read may fill less than the whole buffer.
            _bytes.insert(_bytes.end(), buffer.begin(), buffer.begin() + count);
        }
        std::size_t Size() const {
            std::lock_guard lock(_mutex);
            return _bytes.size();
        }
        // Copies under the lock, so the caller can walk through the bytes while a network thread
        // goes on appending.
        std::vector<std::uint8_t> Copy() const {
            std::lock_guard lock(_mutex);
            return _bytes;
        }

    private:
        mutable std::mutex _mutex;
        std::vector<std::uint8_t> _bytes;
    };

    // A poll step that appends every 64-byte block it reads.
    TCPConnection::PollHandler ReadInto(Received& sink) {
        // The sink is held by reference and has to outlive the polling. An error or an empty read
        // passes false to next; a block that was appended passes true.
        return [&sink](const std::shared_ptr<TCPConnection>& connection, std::function<void(bool)> next) {
            connection->ReadAsync(64, [connection, next, &sink](const std::error_code& error, std::int32_t read) {
                if (error || read == 0) return next(false);
                // The bytes are copied out before next is called, as a further read would use the
                // connection's receive buffer again.
                sink.Append(connection->ReceiveBuffer(), read);
                next(true);
            });
        };
    }

    std::shared_ptr<TCPListener> listener;
    std::shared_ptr<TCPConnector> connector;
    std::shared_ptr<TCPConnection> accepted;
    std::shared_ptr<TCPConnection> outgoing;
    Received serverBytes;
    Received clientBytes;
    int serverDisconnects = 0;
    int clientDisconnects = 0;
    int failedAccepts = 0;
};

TEST_F(ConnectedPair, ConcurrentSendsNeverInterleave) {
    constexpr int kSends = 40;
    std::atomic<int> done{0};
    for (int i = 0; i < kSends; ++i) {
        // Each block is filled with its own index, so a byte from another send shows: byte i * 640
        // + j has to be i. Byte 1300, for example, is byte 20 of block 2.
        ByteArray block(640, static_cast<std::uint8_t>(i));
        outgoing->Send(std::move(block), 640, [&](const std::error_code& error, ByteArray&&) {
            EXPECT_FALSE(error);
            ++done;
        });
    }
    ASSERT_TRUE(PumpUntil([&] { return serverBytes.Size() == 640u * kSends; }));
    const std::vector<std::uint8_t> received = serverBytes.Copy();
    for (int i = 0; i < kSends; ++i) {
        for (int j = 0; j < 640; ++j) ASSERT_EQ(received[static_cast<std::size_t>(i * 640 + j)], i);
    }
    EXPECT_EQ(done.load(), kSends);
}

TEST_F(ConnectedPair, DisconnectIsReportedOnceAndLaterSendsWriteNothing) {
    outgoing->Disconnect();
    outgoing->Disconnect();
    ASSERT_TRUE(PumpUntil([&] { return clientDisconnects == 1 && serverDisconnects == 1; }));
    bool completed = false;
    outgoing->Send(ByteArray(8, 1), 8, [&](const std::error_code& error, ByteArray&&) {
        EXPECT_FALSE(error);
        completed = true;
    });
    // Nothing is pumped in between: a send on a disconnected connection completes inside Send, and
    // without an error.
    EXPECT_TRUE(completed);
    PumpFor(std::chrono::milliseconds(10));
    EXPECT_EQ(clientDisconnects, 1);
}

TEST_F(ConnectedPair, StopReportsOneFailedAccept) {
    // TearDown stops the listener again, so Stop has to bear being called twice.
    listener->Stop();
    ASSERT_TRUE(PumpUntil([&] { return failedAccepts == 1; }));
    PumpFor(std::chrono::milliseconds(10));
    EXPECT_EQ(failedAccepts, 1);
}

TEST_F(TransportFixture, DatagramArrivesWholeAndNotAfterClose) {
    auto receiver = std::make_shared<UDPTerminal>(port, 8192);
    auto sender = std::make_shared<UDPTerminal>(8192);
    std::vector<ByteArray> got;
    receiver->SetOnReceive([&](const asio::ip::udp::endpoint&, const ByteArray& data, std::int32_t size) {
        EXPECT_EQ(static_cast<std::int32_t>(data.size()), size);
        got.push_back(data);
    });
    receiver->ReceiveStart();
    ASSERT_TRUE(PumpUntil([&] {
        // UDP may lose a datagram, so it is sent again until one arrives, and more than one may
        // come. Only 123 of the 300 bytes are to be sent, and the handler must see an array of
        // just that length.
        if (got.empty()) sender->Send("127.0.0.1", port, ByteArray(300, 5), 123, nullptr);
        return !got.empty();
    }));
    EXPECT_EQ(got[0], ByteArray(123, 5));

    // Posted but not yet run when the terminal closes: dropped.
    const std::size_t before = got.size();
    std::atomic<bool> sent{false};
    sender->Send("127.0.0.1", port, ByteArray(4, 1), 4, [&](const std::error_code&, ByteArray&&) { sent = true; });
    while (!sent.load()) std::this_thread::yield();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    // Looks at the queue without pumping, because the report has to be still waiting when Close is
    // called. The wait ends after 50 ms, as the datagram may be lost.
    while (engine::MainThreadDispatcher::Main().PendingCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    receiver->Close();
    PumpFor(std::chrono::milliseconds(10));
    EXPECT_EQ(got.size(), before);
    sender->Close();
}

}  // namespace
}  // namespace glimmet

// LAN link on loopback: messages per second and round-trip latency of small messages on reliable,
// unreliable and AES-encrypted channels, through the main-thread dispatcher as the game runs them.
#include <benchmark/benchmark.h>

#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/MainThreadDispatcher.h"
#include "lanlink/connection/ComClient.h"
#include "lanlink/connection/ComNode.h"
#include "lanlink/connection/ComServer.h"
#include "lanlink/connection/DataChannel.h"
#include "lanlink/transport/Global.h"

namespace {

using namespace glimmet;

// Binding to port 0 lets the system pick an unused TCP port. The acceptor closes on return, so the
// number is free again for the link to bind.
std::uint16_t FreePort() {
    asio::io_context context;
    asio::ip::tcp::acceptor tcp(context, asio::ip::tcp::endpoint(asio::ip::address_v4::any(), 0));
    return tcp.local_endpoint().port();
}

// Runs the main-thread dispatcher's queue on the calling thread until the predicate holds. The
// predicate is tested first, so one that already holds returns true without draining; false means
// the deadline passed.
template <class Predicate>
bool Pump(Predicate done, std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine::MainThreadDispatcher::Main().Drain();
        std::this_thread::yield();
    }
    return true;
}

// A linked server and client; the server echoes channel 1 back to its sender.
struct Link {
    std::shared_ptr<ComServer> server = std::make_shared<ComServer>();
    std::shared_ptr<ComClient> client = std::make_shared<ComClient>();
    // Null until OnConnected has run for the client.
    std::shared_ptr<ComNode> peer;
    std::int64_t atServer = 0;
    std::int64_t echoes = 0;

    Link(QosType qos, Encryption encryption) {
        Global::SetSyncContext(&engine::MainThreadDispatcher::Main());
        const std::uint16_t port = FreePort();
        server->SetListenPortNumber(port);
        server->SetHealthIntervalMs(0);
        client->SetSendPortNumber(port);
        client->SetListenPortNumber(FreePort());
        client->SetHealthIntervalMs(0);
        // A raw pointer, because the server owns the channel that stores this handler; capturing
        // the shared_ptr would make the server keep itself alive.
        ComServer* rawServer = server.get();
        server->AddChannel(std::make_shared<DataChannel<std::string>>(
            1, qos, Compression::None, encryption,
            [this, rawServer](const std::shared_ptr<ComNode>& node, const std::string& text) {
                ++atServer;
                // Only "ping" is echoed, so throughput messages travel one way and leave the echo
                // count alone.
                if (text == "ping") rawServer->Send(node, 1, text);
            }));
        client->AddChannel(std::make_shared<DataChannel<std::string>>(
            1, qos, Compression::None, encryption,
            [this](const std::shared_ptr<ComNode>&, const std::string&) { ++echoes; }));
        server->OnConnected.Subscribe([this](const std::shared_ptr<ComNode>& node) { peer = node; });
        server->Open();
        client->Open();
        client->Connect("127.0.0.1");
        // Waits for both ends, since either may learn of the connection first.
        Pump([this] { return client->IsConnected() && peer != nullptr; });
    }
    ~Link() {
        client->Close();
        server->Dispose();
        // The predicate never holds, so this drains for the full 20 ms. Callbacks still queued
        // from closing run here, while the counters and the peer they capture through this still
        // exist.
        Pump([] { return false; }, std::chrono::milliseconds(20));
    }
};

void Throughput(benchmark::State& state, QosType qos, Encryption encryption) {
    Link link(qos, encryption);
    const std::string message(32, 'm');
    constexpr int kBatch = 256;
    std::int64_t sent = 0;
    for (auto _ : state) {
        // Counted from what has arrived, not from what was sent, so losses don't pile up: if 250
        // of the first 256 arrive, the next target is 506 rather than 512.
        const std::int64_t target = link.atServer + kBatch;
        for (int i = 0; i < kBatch; ++i) link.client->Send(1, message);
        sent += kBatch;
        // Unreliable datagrams may be dropped under load; the rate counts what arrived.
        Pump([&] { return link.atServer >= target; }, std::chrono::milliseconds(qos == QosType::Reliable ? 5000 : 20));
    }
    state.counters["received/s"] = benchmark::Counter(static_cast<double>(link.atServer), benchmark::Counter::kIsRate);
    // The share of sent messages that arrived: 250 of 256 gives about 0.98. The divisor falls back
    // to 1 when nothing was sent.
    state.counters["delivered"] = static_cast<double>(link.atServer) / static_cast<double>(sent > 0 ? sent : 1);
}

// Keeps one ping in flight at a time, so an iteration's time is the latency of one round trip,
// plus 100 ms for each retry.
void RoundTrip(benchmark::State& state, QosType qos, Encryption encryption) {
    Link link(qos, encryption);
    for (auto _ : state) {
        // Read afresh each iteration, because a retried ping can bring back more than one echo.
        const std::int64_t target = link.echoes + 1;
        // A lost datagram is sent again after 100 ms; on loopback that is rare.
        do {
            link.client->Send(1, std::string("ping"));
        } while (!Pump([&] { return link.echoes >= target; }, std::chrono::milliseconds(100)));
    }
}

void BM_ThroughputReliable(benchmark::State& s) { Throughput(s, QosType::Reliable, Encryption::None); }
void BM_ThroughputUnreliable(benchmark::State& s) { Throughput(s, QosType::Unreliable, Encryption::None); }
void BM_ThroughputReliableAes(benchmark::State& s) { Throughput(s, QosType::Reliable, Encryption::Aes); }
void BM_RoundTripReliable(benchmark::State& s) { RoundTrip(s, QosType::Reliable, Encryption::None); }
void BM_RoundTripUnreliable(benchmark::State& s) { RoundTrip(s, QosType::Unreliable, Encryption::None); }
void BM_RoundTripReliableAes(benchmark::State& s) { RoundTrip(s, QosType::Reliable, Encryption::Aes); }

// Real time makes the waiting inside Pump count towards the results and the received rate. An
// iteration here is a batch of 256 messages, hence milliseconds; a round trip is a single ping,
// hence microseconds.
BENCHMARK(BM_ThroughputReliable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ThroughputUnreliable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ThroughputReliableAes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RoundTripReliable)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RoundTripUnreliable)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RoundTripReliableAes)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

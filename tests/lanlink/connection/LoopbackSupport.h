#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <chrono>
#include <cstdint>
#include <thread>
#include <unordered_set>

#include "engine/core/MainThreadDispatcher.h"
#include "lanlink/transport/Global.h"

namespace glimmet::testing {

// A port free for both TCP and UDP on 127.0.0.1, chosen by the system, and never one this process
// was given before. The system may hand a just-closed port out again, and the link's UDP sockets
// share a port silently (address reuse), so a server and a client given one port would lose their
// handshake's datagrams to each other.
inline std::uint16_t FreePort() {
    static std::unordered_set<std::uint16_t> handedOut;
    asio::io_context context;
    for (int attempt = 0; attempt < 50; ++attempt) {
        asio::ip::tcp::acceptor tcp(context, asio::ip::tcp::endpoint(asio::ip::address_v4::any(), 0));
        const std::uint16_t port = tcp.local_endpoint().port();
        if (handedOut.contains(port)) continue;
        std::error_code error;
        asio::ip::udp::socket udp(context);
        udp.open(asio::ip::udp::v4(), error);
        udp.bind(asio::ip::udp::endpoint(asio::ip::address_v4::any(), port), error);
        if (error) continue;
        handedOut.insert(port);
        return port;
    }
    return 0;
}

// Runs posted reports on this thread until done holds or the deadline passes. Loopback I/O is
// asynchronous, so tests wait for outcomes this way and never assert on timings.
template <class Predicate>
bool PumpUntil(Predicate done, std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < end) {
        engine::MainThreadDispatcher::Main().Drain();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine::MainThreadDispatcher::Main().Drain();
    return done();
}

// Gives loopback traffic that must not arrive a fair chance to arrive, running its reports.
inline void PumpFor(std::chrono::milliseconds span) {
    PumpUntil([] { return false; }, span);
}

// Every report goes to the engine's main-thread dispatcher, drained by the test.
struct DispatcherScope {
    DispatcherScope() { Global::SetSyncContext(&engine::MainThreadDispatcher::Main()); }
    ~DispatcherScope() {
        engine::MainThreadDispatcher::Main().Drain();
        Global::ResetForTests();
    }
};

}  // namespace glimmet::testing

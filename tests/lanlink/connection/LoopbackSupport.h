#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <thread>
#include <vector>

#include "engine/core/MainThreadDispatcher.h"
#include "lanlink/transport/Global.h"

namespace glimmet::testing {

// The ports FreePort remembers: more than every socket the last tests may leave lingering.
inline constexpr size_t kRecentPorts = 256;

// A port free for both TCP and UDP on 127.0.0.1, chosen by the system, and none of the last ones
// this process was given; for ends that cannot take a port of the system's choice (a terminal's
// port 0 means no receiver). It is free when chosen only: prefer binding port 0 and reading it back. The system hands just-closed ports out again, and the link's UDP sockets
// share a port silently (address reuse), so a server and a client given one port would lose their
// handshake's datagrams to each other.
inline std::uint16_t FreePort() {
    static std::deque<std::uint16_t> recent;
    asio::io_context context;
    // Refused ports stay bound until the choice is made, or the system would offer them again.
    std::vector<asio::ip::tcp::acceptor> refused;
    for (int attempt = 0; attempt < 50; ++attempt) {
        asio::ip::tcp::acceptor tcp(context, asio::ip::tcp::endpoint(asio::ip::address_v4::any(), 0));
        const std::uint16_t port = tcp.local_endpoint().port();
        std::error_code error;
        asio::ip::udp::socket udp(context);
        udp.open(asio::ip::udp::v4(), error);
        if (!error) udp.bind(asio::ip::udp::endpoint(asio::ip::address_v4::any(), port), error);
        if (error || std::find(recent.begin(), recent.end(), port) != recent.end()) {
            refused.push_back(std::move(tcp));
            continue;
        }
        recent.push_back(port);
        if (recent.size() > kRecentPorts) recent.pop_front();
        return port;
    }
    return 0;
}

// A TCP port that refuses every connection while this lives: bound, without address reuse, and
// never listened on, so no other socket can listen there either.
class RefusingPort {
public:
    RefusingPort() : _socket(_context) {
        _socket.open(asio::ip::tcp::v4());
        _socket.bind(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    }
    std::uint16_t port() const { return _socket.local_endpoint().port(); }

private:
    asio::io_context _context;
    asio::ip::tcp::socket _socket;
};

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

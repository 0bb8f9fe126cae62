#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "lanlink/transport/IoRuntime.h"

namespace glimmet {

class TCPConnection;

// Accepts connections on a port of every IPv4 address. Each admission (or nullptr after a failed
// accept) is reported through the dispatcher when one is set, and the accepted connection's
// receive loop starts right after its report.
class TCPListener : public std::enable_shared_from_this<TCPListener> {
public:
    using ConnectedHandler = std::function<void(std::shared_ptr<TCPConnection> connection)>;

    explicit TCPListener(std::int32_t portNum);
    ~TCPListener();

    std::int32_t PortNum() const { return _portNum; }
    bool IsActive() const { return _isActive.load(); }
    std::int32_t ConnectionBufferSize() const { return _connectionBufferSize; }
    void SetConnectionBufferSize(std::int32_t size) { _connectionBufferSize = size; }
    void SetOnConnected(ConnectedHandler handler);
    // On the listening socket; call before Start.
    void SetSocketOption(int level, int name, int value);

    // False, with a log line, when the port cannot be bound or listened on.
    bool Start();
    void Stop();

private:
    void AcceptNext();
    void Report(std::shared_ptr<TCPConnection> connection);

    std::int32_t _portNum;
    std::int32_t _connectionBufferSize = 8192;
    std::atomic<bool> _isActive{false};
    IoRuntime::Strand _strand;
    asio::ip::tcp::acceptor _listener;
    asio::steady_timer _retryTimer;
    std::mutex _handlerMutex;
    ConnectedHandler _onConnected;
};

}  // namespace glimmet

#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>

#include <asio/ip/tcp.hpp>
#include <asio/strand.hpp>

#include "lanlink/serializer/ByteArray.h"
#include "lanlink/serializer/BytePacker.h"

namespace glimmet {

// One connected TCP stream: a receive loop that repeats the owner's poll step, sends that go out
// one at a time in the order issued, and a disconnect that is reported once.
// Always held by shared_ptr: pending operations keep it alive.
class TCPConnection : public std::enable_shared_from_this<TCPConnection> {
public:
    // One read step. The handler reads through ReadAsync and calls next(true) to go on or
    // next(false) to end the connection; its first call runs inside Start, later ones on workers.
    using PollHandler = std::function<void(const std::shared_ptr<TCPConnection>& connection,
                                           std::function<void(bool keepReading)> next)>;
    using DiconnectedHandler = std::function<void(const std::shared_ptr<TCPConnection>& connection)>;
    using ReadHandler = std::function<void(const std::error_code& error, std::int32_t bytesRead)>;
    // data is handed back so the sender can give it to its pool.
    using SendHandler = std::function<void(const std::error_code& error, ByteArray&& data)>;

    static constexpr std::int32_t kDefaultReceiveBufferSize = 8192;

    TCPConnection(asio::ip::tcp::socket client, std::int32_t receiveBufferSize = kDefaultReceiveBufferSize);
    ~TCPConnection();
    TCPConnection(const TCPConnection&) = delete;
    TCPConnection& operator=(const TCPConnection&) = delete;

    const asio::ip::tcp::endpoint& EndPoint() const { return _endPoint; }
    const std::string& IP() const { return _ip; }
    std::int32_t Port() const { return _port; }
    std::int32_t SendTimeOut() const { return _sendTimeOut; }
    void SetSendTimeOut(std::int32_t milliseconds) { _sendTimeOut = milliseconds; }
    std::int32_t ReceiveTimeOut() const { return _receiveTimeOut; }
    void SetReceiveTimeOut(std::int32_t milliseconds) { _receiveTimeOut = milliseconds; }

    bool IsConnected() const { return !_cancelled.load(); }
    bool IsCancelled() const { return _cancelled.load(); }

    void SetOnPoll(PollHandler handler);
    void SetOnDisconnected(DiconnectedHandler handler);

    // The buffer every read fills from offset 0; valid inside a poll step.
    ByteArray& ReceiveBuffer() { return _receiveBuffer; }
    BytePacker& ReceivePacker() { return _receivePacker; }
    // Reads exactly size bytes into ReceiveBuffer()[0, size); bytesRead is 0 at the end of stream.
    void ReadAsync(std::int32_t size, ReadHandler handler);

    void Start();
    // How a connector or listener hands over a new connection: report runs through the dispatcher
    // (at once without one), then the receive loop starts, even when report throws or calls no
    // handler. A null connection, from a failed attempt, is only reported.
    static void ReportThenStart(std::shared_ptr<TCPConnection> connection, std::function<void()> report);
    // Writes data[0, size). On a connection that is not connected, completes at once without error.
    void Send(ByteArray data, std::int32_t size, SendHandler handler);
    void Disconnect();
    void Dispose() { Disconnect(); }

    void SetSocketOption(int level, int name, int value);

private:
    void Poll();
    void WriteNext();

    asio::ip::tcp::socket _client;
    asio::ip::tcp::endpoint _endPoint;
    std::string _ip;
    std::int32_t _port = 0;
    std::int32_t _sendTimeOut = 5000;
    std::int32_t _receiveTimeOut = 5000;
    ByteArray _receiveBuffer;
    BytePacker _receivePacker;

    std::mutex _handlerMutex;
    PollHandler _onPoll;
    DiconnectedHandler _onDisconnected;

    std::recursive_mutex _monitor;
    std::atomic<bool> _cancelled{false};

    struct PendingSend {
        ByteArray data;
        std::int32_t size;
        SendHandler handler;
    };
    std::mutex _sendMutex;
    std::deque<PendingSend> _sendQueue;
    bool _writing = false;
};

}  // namespace glimmet

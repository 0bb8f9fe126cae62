#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>

#include <asio/ip/udp.hpp>

#include "lanlink/serializer/ByteArray.h"
#include "lanlink/transport/IoRuntime.h"

namespace glimmet {

// One UDP socket for sending and receiving. Each received datagram arrives in an array of its own;
// with a dispatcher set it is posted there and dropped if the terminal was closed meanwhile.
class UDPTerminal : public std::enable_shared_from_this<UDPTerminal> {
public:
    using ReceiveHandler =
        std::function<void(const asio::ip::udp::endpoint& endPoint, const ByteArray& data, std::int32_t size)>;
    using SendHandler = std::function<void(const std::error_code& error, ByteArray&& data)>;

    static constexpr std::int32_t kDefaultBufferSize = 8192;

    // Not bound.
    explicit UDPTerminal(std::int32_t bufferSize = kDefaultBufferSize);
    // Bound to port on any IPv4 address, with address reuse; port 0 takes a port the system chooses,
    // without reuse. Throws std::system_error when it cannot be bound.
    UDPTerminal(std::int32_t port, std::int32_t bufferSize);
    ~UDPTerminal();
    UDPTerminal(const UDPTerminal&) = delete;
    UDPTerminal& operator=(const UDPTerminal&) = delete;

    bool IsActive() const { return _isActive.load(); }
    // The bound port (0 when not bound).
    std::int32_t LocalPort() const;
    void SetOnReceive(ReceiveHandler handler);
    void SetSocketOption(int level, int name, int value);

    void Connect(const std::string& ip, std::int32_t port);
    // Sends data[0, size) as one datagram; handler gets the error of a failed send.
    void Send(const std::string& ip, std::int32_t port, ByteArray data, std::int32_t size, SendHandler handler);
    void Send(const asio::ip::udp::endpoint& endPoint, ByteArray data, std::int32_t size, SendHandler handler);

    // One loop per socket: starting again while the loop still waits only keeps it going.
    void ReceiveStart();
    // The loop ends at its next datagram, which is dropped.
    void ReceiveStop() { _isActive = false; }
    void Close();
    void Dispose() { Close(); }

private:
    struct Loop;
    void ReceiveNext(const std::shared_ptr<Loop>& loop);
    void ReceiveStartOnStrand();
    void Configure(std::int32_t bufferSize);

    IoRuntime::Strand _strand;
    asio::ip::udp::socket _client;
    std::atomic<bool> _isActive{false};
    std::atomic<bool> _cancelled{false};
    bool _loopRunning = false;  // on the strand only
    std::mutex _handlerMutex;
    ReceiveHandler _onReceive;
};

}  // namespace glimmet

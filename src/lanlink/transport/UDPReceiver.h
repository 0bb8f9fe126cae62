#pragma once

#include <cstdint>
#include <memory>

#include "lanlink/transport/UDPTerminal.h"

namespace glimmet {

// A receive loop on a bound UDP port.
class UDPReceiver {
public:
    using ReceiveHandler = UDPTerminal::ReceiveHandler;

    // Throws std::system_error when the port cannot be bound.
    explicit UDPReceiver(std::int32_t portNum, std::int32_t bufferSize = UDPTerminal::kDefaultBufferSize);
    ~UDPReceiver();
    UDPReceiver(const UDPReceiver&) = delete;
    UDPReceiver& operator=(const UDPReceiver&) = delete;

    std::int32_t PortNum() const { return _portNum; }
    // The bound port: the system's choice when PortNum is 0; 0 once closed.
    std::int32_t LocalPort() const { return _client ? _client->LocalPort() : 0; }
    bool IsActive() const { return _client && _client->IsActive(); }
    void SetOnReceive(ReceiveHandler handler);
    void SetSocketOption(int level, int name, int value);

    void Start();
    void Stop();
    // Only while the socket exists; a second call does nothing.
    void Close();
    void Dispose() { Close(); }

private:
    std::int32_t _portNum;
    std::shared_ptr<UDPTerminal> _client;
};

}  // namespace glimmet

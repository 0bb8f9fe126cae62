#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lanlink/transport/UDPTerminal.h"

namespace glimmet {

// Sends datagrams to one fixed port of any address. The socket is not bound.
class UDPSender {
public:
    using SendHandler = UDPTerminal::SendHandler;

    explicit UDPSender(std::int32_t portNum, std::int32_t bufferSize = UDPTerminal::kDefaultBufferSize);
    ~UDPSender();
    UDPSender(const UDPSender&) = delete;
    UDPSender& operator=(const UDPSender&) = delete;

    std::int32_t PortNum() const { return _portNum; }
    void SetSocketOption(int level, int name, int value);
    // After Close the send fails.
    void Send(const std::string& ip, ByteArray data, std::int32_t size, SendHandler handler);
    void Close();

private:
    std::int32_t _portNum;
    std::shared_ptr<UDPTerminal> _client;
};

}  // namespace glimmet

#include "lanlink/transport/UDPSender.h"

namespace glimmet {

UDPSender::UDPSender(std::int32_t portNum, std::int32_t bufferSize)
    : _portNum(portNum), _client(std::make_shared<UDPTerminal>(bufferSize)) {}

UDPSender::~UDPSender() { Close(); }

void UDPSender::SetSocketOption(int level, int name, int value) {
    if (_client) _client->SetSocketOption(level, name, value);
}

void UDPSender::Send(const std::string& ip, ByteArray data, std::int32_t size, SendHandler handler) {
    if (!_client) {
        if (handler) handler(std::make_error_code(std::errc::not_connected), std::move(data));
        return;
    }
    _client->Send(ip, _portNum, std::move(data), size, std::move(handler));
}

void UDPSender::Close() {
    if (!_client) return;
    _client->Close();
    _client.reset();
}

}  // namespace glimmet

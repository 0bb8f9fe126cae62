#include "lanlink/transport/UDPReceiver.h"

namespace glimmet {

UDPReceiver::UDPReceiver(std::int32_t portNum, std::int32_t bufferSize)
    : _portNum(portNum), _client(std::make_shared<UDPTerminal>(portNum, bufferSize)) {}

UDPReceiver::~UDPReceiver() { Close(); }

void UDPReceiver::SetOnReceive(ReceiveHandler handler) {
    if (_client) _client->SetOnReceive(std::move(handler));
}

void UDPReceiver::SetSocketOption(int level, int name, int value) {
    if (_client) _client->SetSocketOption(level, name, value);
}

void UDPReceiver::Start() {
    if (_client) _client->ReceiveStart();
}

void UDPReceiver::Stop() {
    if (_client) _client->ReceiveStop();
}

void UDPReceiver::Close() {
    if (!_client) return;
    _client->Close();
    _client.reset();
}

}  // namespace glimmet

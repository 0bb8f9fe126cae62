#include "lanlink/connection/Client.h"

namespace glimmet {

Client::Client(const Client& other)
    : engine::Behaviour(other),
      DefaultUserName(other.DefaultUserName),
      DefaultSendPort(other.DefaultSendPort),
      DefaultListenPort(other.DefaultListenPort),
      DefaultBufferSize(other.DefaultBufferSize) {}

void Client::SetUserName(const std::string& name) {
    _com->SetUserName(name);
    DefaultUserName = name;
}

void Client::Open() {
    _com->SetUserName(DefaultUserName);
    if (!_com->IsOpened()) {
        _com->SetSendPortNumber(DefaultSendPort);
        _com->SetListenPortNumber(DefaultListenPort);
        _com->SetBufferSize(DefaultBufferSize);
    }
    _com->Open();
}

}  // namespace glimmet

/*
 * Copies the three default settings, and on Open writes them into _com before opening it, unless
 * it is open already.
 */
#include "lanlink/connection/Server.h"

namespace glimmet {

Server::Server(const Server& other)
    : engine::Behaviour(other),
      DefaultSendPort(other.DefaultSendPort),
      DefaultListenPort(other.DefaultListenPort),
      DefaultBufferSize(other.DefaultBufferSize) {}

void Server::Open() {
    if (!_com->IsOpened()) {
        _com->SetSendPortNumber(DefaultSendPort);
        _com->SetListenPortNumber(DefaultListenPort);
        _com->SetBufferSize(DefaultBufferSize);
    }
    _com->Open();
}

}  // namespace glimmet

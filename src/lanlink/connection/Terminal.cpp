/*
 * Copies only the default settings, and Open writes them into _com every time before opening it.
 */
#include "lanlink/connection/Terminal.h"

Terminal::Terminal(const Terminal& other)
    : engine::Behaviour(other),
      DefaultSendPort(other.DefaultSendPort),
      DefaultListenPort(other.DefaultListenPort),
      DefaultBufferSize(other.DefaultBufferSize) {}

void Terminal::Open() {
    _com->SetSendPortNumber(DefaultSendPort);
    _com->SetListenPortNumber(DefaultListenPort);
    _com->SetBufferSize(DefaultBufferSize);
    _com->Open();
}

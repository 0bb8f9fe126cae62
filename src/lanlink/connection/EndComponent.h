#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "lanlink/connection/IDataChannel.h"

namespace glimmet {

// The scene component around one end of the LAN link (End: ComClient, ComServer or ComTerminal):
// the port and buffer defaults it gives a closed end at Open, the settings every end has, and
// closing the end when the component is destroyed. A copy gets an end of its own.
template <class End>
class EndComponent : public engine::Behaviour {
public:
    std::int32_t DefaultSendPort;
    std::int32_t DefaultListenPort;
    std::int32_t DefaultBufferSize = 8192;

    void Close() { _com->Close(); }
    bool IsOpened() const { return _com->IsOpened(); }
    // Writes reach the end only while it is closed.
    std::int32_t SendPort() const { return _com->SendPortNumber(); }
    void SetSendPort(std::int32_t port) { _com->SetSendPortNumber(port); }
    std::int32_t ListenPort() const { return _com->ListenPortNumber(); }
    void SetListenPort(std::int32_t port) { _com->SetListenPortNumber(port); }
    std::int32_t BufferSize() const { return _com->BufferSize(); }
    void SetBufferSize(std::int32_t size) { _com->SetBufferSize(size); }
    void AddChannel(DataChannelPtr channel) { _com->AddChannel(std::move(channel)); }
    void RemoveChannel(const DataChannelPtr& channel) { _com->RemoveChannel(channel); }

    void OnDestroyed() override { _com->Close(); }

protected:
    EndComponent(std::int32_t defaultSendPort, std::int32_t defaultListenPort)
        : DefaultSendPort(defaultSendPort), DefaultListenPort(defaultListenPort) {}
    EndComponent(const EndComponent& other)
        : engine::Behaviour(other),
          DefaultSendPort(other.DefaultSendPort),
          DefaultListenPort(other.DefaultListenPort),
          DefaultBufferSize(other.DefaultBufferSize) {}

    // The defaults reach only a closed end: an open one keeps its ports.
    void OpenWithDefaults() {
        if (!_com->IsOpened()) {
            _com->SetSendPortNumber(DefaultSendPort);
            _com->SetListenPortNumber(DefaultListenPort);
            _com->SetBufferSize(DefaultBufferSize);
        }
        _com->Open();
    }

    std::shared_ptr<End> _com = std::make_shared<End>();
};

}  // namespace glimmet

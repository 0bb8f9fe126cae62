#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "lanlink/connection/ComTerminal.h"

// The scene component that wraps one connectionless terminal (outside the library's namespace, as
// the scene code names it). Destroying it closes the terminal.
class Terminal : public engine::Behaviour {
public:
    std::int32_t DefaultSendPort = 59901;
    std::int32_t DefaultListenPort = 59902;
    std::int32_t DefaultBufferSize = 8192;

    Terminal() = default;
    // A copy gets a terminal of its own.
    Terminal(const Terminal& other);

    const std::shared_ptr<glimmet::ComTerminal>& ComTerminal() const { return _com; }
    void Open();
    void Close() { _com->Close(); }
    bool IsOpened() const { return _com->IsOpened(); }
    std::int32_t SendPort() const { return _com->SendPortNumber(); }
    void SetSendPort(std::int32_t port) { _com->SetSendPortNumber(port); }
    std::int32_t ListenPort() const { return _com->ListenPortNumber(); }
    void SetListenPort(std::int32_t port) { _com->SetListenPortNumber(port); }
    std::int32_t BufferSize() const { return _com->BufferSize(); }
    void SetBufferSize(std::int32_t size) { _com->SetBufferSize(size); }
    void AddAcceptList(const std::string& ip) { _com->AddAcceptList(ip); }
    void RemoveAcceptList(const std::string& ip) { _com->RemoveAcceptList(ip); }
    void AddChannel(glimmet::DataChannelPtr channel) { _com->AddChannel(std::move(channel)); }
    void RemoveChannel(const glimmet::DataChannelPtr& channel) { _com->RemoveChannel(channel); }
    template <class T>
    glimmet::Task<bool> Send(const glimmet::ComTerminal::NodePtr& node, std::int16_t channelId, const T& value) {
        return _com->Send(node, channelId, value);
    }

    void OnDestroyed() override { _com->Close(); }

private:
    std::shared_ptr<glimmet::ComTerminal> _com = std::make_shared<glimmet::ComTerminal>();
};

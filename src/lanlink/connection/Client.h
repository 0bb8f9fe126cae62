#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "lanlink/connection/ComClient.h"

namespace glimmet {

// The scene component that wraps one client end with port and buffer defaults of its own. It never
// opens by itself; destroying it closes its client end.
class Client : public engine::Behaviour {
public:
    std::string DefaultUserName = "u001";
    std::int32_t DefaultSendPort = 59901;
    std::int32_t DefaultListenPort = 59902;
    std::int32_t DefaultBufferSize = 8192;

    Client() = default;
    // A copy gets a client end of its own.
    Client(const Client& other);

    const std::shared_ptr<glimmet::ComClient>& ComClient() const { return _com; }
    bool IsOpened() const { return _com->IsOpened(); }
    bool IsConnected() const { return _com->IsConnected(); }
    bool AcceptBeacon() const { return _com->AcceptBeacon(); }
    void SetAcceptBeacon(bool accept) { _com->SetAcceptBeacon(accept); }
    std::int32_t MaxHealthLostCount() const { return _com->MaxHealthLostCount(); }
    void SetMaxHealthLostCount(std::int32_t count) { _com->SetMaxHealthLostCount(count); }
    std::string UserName() const { return _com->UserName(); }
    void SetUserName(const std::string& name);
    std::int32_t SendPort() const { return _com->SendPortNumber(); }
    void SetSendPort(std::int32_t port) { _com->SetSendPortNumber(port); }
    std::int32_t ListenPort() const { return _com->ListenPortNumber(); }
    void SetListenPort(std::int32_t port) { _com->SetListenPortNumber(port); }
    std::int32_t BufferSize() const { return _com->BufferSize(); }
    void SetBufferSize(std::int32_t size) { _com->SetBufferSize(size); }
    engine::Event<const std::shared_ptr<ComNode>&>& OnConnected() { return _com->OnConnected; }
    engine::Event<const std::shared_ptr<ComNode>&>& OnDisconnected() { return _com->OnDisconnected; }
    void SetBeaconAcceptFunction(glimmet::ComClient::BeaconAcceptFunc predicate) {
        _com->SetBeaconAcceptFunction(std::move(predicate));
    }

    void Open();
    void Close() { _com->Close(); }
    void AddChannel(DataChannelPtr channel) { _com->AddChannel(std::move(channel)); }
    void RemoveChannel(const DataChannelPtr& channel) { _com->RemoveChannel(channel); }
    bool Connect(const std::string& ip) { return _com->Connect(ip); }
    bool Disconnect() { return _com->Disconnect(); }
    template <class T>
    Task<bool> Send(std::int16_t channelId, const T& value) {
        return _com->Send(channelId, value);
    }

    void OnDestroyed() override { _com->Close(); }

private:
    std::shared_ptr<glimmet::ComClient> _com = std::make_shared<glimmet::ComClient>();
};

}  // namespace glimmet

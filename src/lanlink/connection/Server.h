#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "lanlink/connection/ComGroup.h"
#include "lanlink/connection/ComServer.h"

namespace glimmet {

// The scene component that wraps one server end; its defaults replace the server's ports and buffer
// size at every Open. Destroying it closes the server (beacons send nothing while it is closed).
class Server : public engine::Behaviour {
public:
    std::int32_t DefaultSendPort = 59902;
    std::int32_t DefaultListenPort = 59901;
    std::int32_t DefaultBufferSize = 8192;

    Server() = default;
    // A copy gets a server end of its own.
    Server(const Server& other);

    const std::shared_ptr<glimmet::ComServer>& ComServer() const { return _com; }
    void Open();
    void Close() { _com->Close(); }
    bool IsOpened() const { return _com->IsOpened(); }
    std::int32_t SendPort() const { return _com->SendPortNumber(); }
    void SetSendPort(std::int32_t port) { _com->SetSendPortNumber(port); }
    std::int32_t ListenPort() const { return _com->ListenPortNumber(); }
    void SetListenPort(std::int32_t port) { _com->SetListenPortNumber(port); }
    std::int32_t BufferSize() const { return _com->BufferSize(); }
    void SetBufferSize(std::int32_t size) { _com->SetBufferSize(size); }
    std::int32_t BeaconIntervalMs() const { return _com->BeaconIntervalMs(); }
    void SetBeaconIntervalMs(std::int32_t milliseconds) { _com->SetBeaconIntervalMs(milliseconds); }
    std::int32_t MaxHealthLostCount() const { return _com->MaxHealthLostCount(); }
    void SetMaxHealthLostCount(std::int32_t count) { _com->SetMaxHealthLostCount(count); }
    engine::Event<const glimmet::ComServer::NodePtr&>& OnConnected() { return _com->OnConnected; }
    engine::Event<const glimmet::ComServer::NodePtr&>& OnDisconnected() { return _com->OnDisconnected; }
    void SetBeaconDataCreateFunction(glimmet::ComServer::BeaconDataGenerateFunc func) {
        _com->SetBeaconDataCreateFunction(std::move(func));
    }
    void AddBeaconList(const std::string& ip) { _com->AddBeaconList(ip); }
    void RemoveBeaconList(const std::string& ip) { _com->RemoveBeaconList(ip); }
    void AddChannel(DataChannelPtr channel) { _com->AddChannel(std::move(channel)); }
    void RemoveChannel(const DataChannelPtr& channel) { _com->RemoveChannel(channel); }
    void BeaconStart() { _com->BeaconStart(); }
    void BeaconStop() { _com->BeaconStop(); }
    bool Disconnect(const glimmet::ComServer::NodePtr& node) { return _com->Disconnect(node); }
    template <class T>
    Task<bool> Send(const glimmet::ComServer::NodePtr& node, std::int16_t channelId, const T& value) {
        return _com->Send(node, channelId, value);
    }
    template <class T>
    Task<bool> Broadcast(const ComGroup& group, std::int16_t channelId, const T& value) {
        return _com->Broadcast(group, channelId, value, nullptr);
    }

    void OnDestroyed() override { _com->Close(); }

private:
    std::shared_ptr<glimmet::ComServer> _com = std::make_shared<glimmet::ComServer>();
};

}  // namespace glimmet

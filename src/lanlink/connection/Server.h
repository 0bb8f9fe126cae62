/*
 * Gives scene code a single component through which to run a ComServer. The methods forward to the
 * server in _com and keep no state here, so settings and events changed through this class and
 * through the ComServer() accessor are the same ones.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lanlink/connection/ComGroup.h"
#include "lanlink/connection/ComServer.h"
#include "lanlink/connection/EndComponent.h"

namespace glimmet {

// The scene component that wraps one server end; its defaults replace the server's ports and buffer
// size at every Open. Destroying it closes the server (beacons send nothing while it is closed).
class Server : public EndComponent<glimmet::ComServer> {
public:
    // Terminal passes the same two ports in the opposite order, so a change here needs the
    // matching change there.
    Server() : EndComponent(59902, 59901) {}
    Server(const Server& other) = default;

    // Returns the component's own pointer by reference; copy it to keep the server object beyond
    // the component's life. The accessor hides the type's name inside the class, hence the
    // glimmet:: prefix on the type.
    const std::shared_ptr<glimmet::ComServer>& ComServer() const { return _com; }
    void Open() { OpenWithDefaults(); }
    std::int32_t BeaconIntervalMs() const { return _com->BeaconIntervalMs(); }
    void SetBeaconIntervalMs(std::int32_t milliseconds) { _com->SetBeaconIntervalMs(milliseconds); }
    std::int32_t MaxHealthLostCount() const { return _com->MaxHealthLostCount(); }
    void SetMaxHealthLostCount(std::int32_t count) { _com->SetMaxHealthLostCount(count); }
    // A reference, so handlers are added to the server's own event.
    engine::Event<const glimmet::ComServer::NodePtr&>& OnConnected() { return _com->OnConnected; }
    engine::Event<const glimmet::ComServer::NodePtr&>& OnDisconnected() { return _com->OnDisconnected; }
    void SetBeaconDataCreateFunction(glimmet::ComServer::BeaconDataGenerateFunc func) {
        _com->SetBeaconDataCreateFunction(std::move(func));
    }
    void AddBeaconList(const std::string& ip) { _com->AddBeaconList(ip); }
    void RemoveBeaconList(const std::string& ip) { _com->RemoveBeaconList(ip); }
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
};

}  // namespace glimmet

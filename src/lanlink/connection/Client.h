#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lanlink/connection/ComClient.h"
#include "lanlink/connection/EndComponent.h"

namespace glimmet {

// The scene component that wraps one client end with port and buffer defaults of its own. It never
// opens by itself; destroying it closes its client end.
class Client : public EndComponent<glimmet::ComClient> {
public:
    std::string DefaultUserName = "u001";

    Client() : EndComponent(59901, 59902) {}
    Client(const Client& other) = default;

    const std::shared_ptr<glimmet::ComClient>& ComClient() const { return _com; }
    bool IsConnected() const { return _com->IsConnected(); }
    bool AcceptBeacon() const { return _com->AcceptBeacon(); }
    void SetAcceptBeacon(bool accept) { _com->SetAcceptBeacon(accept); }
    std::int32_t MaxHealthLostCount() const { return _com->MaxHealthLostCount(); }
    void SetMaxHealthLostCount(std::int32_t count) { _com->SetMaxHealthLostCount(count); }
    std::string UserName() const { return _com->UserName(); }
    void SetUserName(const std::string& name);
    engine::Event<const std::shared_ptr<ComNode>&>& OnConnected() { return _com->OnConnected; }
    engine::Event<const std::shared_ptr<ComNode>&>& OnDisconnected() { return _com->OnDisconnected; }
    void SetBeaconAcceptFunction(glimmet::ComClient::BeaconAcceptFunc predicate) {
        _com->SetBeaconAcceptFunction(std::move(predicate));
    }

    void Open();
    bool Connect(const std::string& ip) { return _com->Connect(ip); }
    bool Disconnect() { return _com->Disconnect(); }
    template <class T>
    Task<bool> Send(std::int16_t channelId, const T& value) {
        return _com->Send(channelId, value);
    }
};

}  // namespace glimmet

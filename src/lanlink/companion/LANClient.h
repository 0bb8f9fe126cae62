#pragma once

#include "core/TavikBehavior.h"

#include "lanlink/serializer/ByteArray.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace engine {
class GameObject;
class Toggle;
class Transform;
}  // namespace engine

namespace glimmet {
class ComClient;
class ComNode;
}  // namespace glimmet

namespace game {

class ScreenReceiver;
class VibrationReceiver;

// The companion: lists the LAN servers that announce themselves (with their display names),
// watches the one the user picks or reconnects to the last one after a loss, shows its screen
// stream, sends the screen size and touches, and plays the haptics it commands.
class LANClient : public TavikBehavior {
public:
    // Text commands, both ways.
    static constexpr std::int16_t kCommandChannel = 0;
    // One JPEG or PNG screen image per datagram, server to phone.
    static constexpr std::int16_t kImageChannel = 1;

    LANClient() = default;
    // A copy gets a client end of its own when it starts.
    LANClient(const LANClient& other);
    ~LANClient() override;

    bool IsConnected = false;
    bool AutoStart = true;
    bool AutoReconnectOnLost = true;
    bool ReceiveStream = true;
    bool ReceiveVibrations = true;
    bool SendInputs = true;
    bool AutoRefreshList = true;
    std::int32_t AutoReshreshTime = 10;
    bool wasAutoConnected = false;
    std::shared_ptr<glimmet::ComClient> client;
    engine::Ref<ScreenReceiver> sr;
    engine::Ref<VibrationReceiver> vr;
    engine::Ref<engine::Transform> serverListParent;
    engine::Ref<engine::GameObject> serverButtonTemplate;
    engine::Ref<engine::Transform> exitButtonParent;
    std::string lastIp;
    bool fetchingNames = false;
    std::string fetchingNamesCurrentIP;

    // The client end's ports: the LAN library's defaults (beacons, server, own UDP).
    std::int32_t beaconPort = 32000;
    std::int32_t serverPort = 32001;
    std::int32_t udpPort = 32002;

    void OnFirstFrame() override;
    void OnDestroyed() override;

    void StartClient();
    void StopClient();
    void RefreshServerList();
    void ShowServerList();
    void ServerListUpdate();
    void SendData(const std::string& type, const std::string& data);
    void OnReceiveString(const std::string& text);
    engine::Routine autoRefresh();

    void ToggleAutoReconnect(engine::Toggle* toggle);
    void ToggleReceiveStream(engine::Toggle* toggle);
    void ToggleReceiveVibrations(engine::Toggle* toggle);
    void ToggleSendInputs(engine::Toggle* toggle);

    // "720-1280": the screen size in pixels.
    static std::string ScreenSizeText();

private:
    void CloseClient();
    void ShowListPanel();
    void OnClientConnected(const std::shared_ptr<glimmet::ComNode>& node);
    void OnClientDisconnected();
    void OnCommandText(const std::shared_ptr<glimmet::ComNode>& node, const std::string& text);
    void OnScreenImage(const std::shared_ptr<glimmet::ComNode>& node, const glimmet::ByteArray& bytes);

    std::set<std::string> _unknownTypes;
};

}  // namespace game

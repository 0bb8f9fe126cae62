#include "lanlink/companion/LANClient.h"

#include "lanlink/companion/ButtonServerConnect.h"
#include "lanlink/companion/CompanionLog.h"
#include "lanlink/companion/ScreenReceiver.h"
#include "lanlink/companion/VibrationReceiver.h"
#include "lanlink/connection/ComClient.h"
#include "lanlink/connection/ComNode.h"
#include "lanlink/connection/DataChannel.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Toggle.h"

#include <vector>

namespace game {
namespace {

constexpr const char* kTag = "LANClient";

}  // namespace

LANClient::LANClient(const LANClient& other)
    : TavikBehavior(other),
      AutoStart(other.AutoStart),
      AutoReconnectOnLost(other.AutoReconnectOnLost),
      ReceiveStream(other.ReceiveStream),
      ReceiveVibrations(other.ReceiveVibrations),
      SendInputs(other.SendInputs),
      AutoRefreshList(other.AutoRefreshList),
      AutoReshreshTime(other.AutoReshreshTime),
      serverListParent(other.serverListParent),
      serverButtonTemplate(other.serverButtonTemplate),
      exitButtonParent(other.exitButtonParent),
      beaconPort(other.beaconPort),
      serverPort(other.serverPort),
      udpPort(other.udpPort) {}

LANClient::~LANClient() { CloseClient(); }

std::string LANClient::ScreenSizeText() {
    return std::to_string(engine::Screen::width()) + "-" + std::to_string(engine::Screen::height());
}

void LANClient::OnFirstFrame() {
    sr = engine::Ref<ScreenReceiver>(gameObject()->GetComponent<ScreenReceiver>());
    vr = engine::Ref<VibrationReceiver>(gameObject()->GetComponent<VibrationReceiver>());
    if (AutoStart) StartClient();
}

void LANClient::OnDestroyed() { CloseClient(); }

void LANClient::CloseClient() {
    if (client) client->Close();
}

void LANClient::StartClient() {
    if (AutoRefreshList) StartRoutine(autoRefresh());
    CloseClient();
    client = std::make_shared<glimmet::ComClient>();
    client->SetBeaconPortNumber(beaconPort);
    client->SetSendPortNumber(serverPort);
    client->SetListenPortNumber(udpPort);
    client->newServerFound.Subscribe(this, [this] { ServerListUpdate(); });
    client->OnConnected.Subscribe(this, [this](const std::shared_ptr<glimmet::ComNode>& node) { OnClientConnected(node); });
    client->OnDisconnected.Subscribe(this, [this](const std::shared_ptr<glimmet::ComNode>&) { OnClientDisconnected(); });

    // Channel handlers outlive no check of their own: they reach this component through a handle.
    const engine::Ref<LANClient> self(this);
    client->AddChannel(std::make_shared<glimmet::DataChannel<std::string>>(
        kCommandChannel, glimmet::QosType::Reliable, glimmet::Compression::None, glimmet::Encryption::None,
        [self](const std::shared_ptr<glimmet::ComNode>& node, const std::string& text) {
            if (LANClient* owner = self.Get()) owner->OnCommandText(node, text);
        },
        glimmet::CheckMode::Sequre));
    client->AddChannel(std::make_shared<glimmet::DataChannel<glimmet::ByteArray>>(
        kImageChannel, glimmet::QosType::Unreliable, glimmet::Compression::LZ4, glimmet::Encryption::None,
        [self](const std::shared_ptr<glimmet::ComNode>& node, const glimmet::ByteArray& bytes) {
            if (LANClient* owner = self.Get()) owner->OnScreenImage(node, bytes);
        },
        glimmet::CheckMode::Sequre));
    client->SetAcceptBeacon(true);
    client->Open();
}

void LANClient::StopClient() { CloseClient(); }

engine::Routine LANClient::autoRefresh() {
    while (true) {
        co_await engine::RealSeconds(static_cast<float>(AutoReshreshTime));
        if (!IsConnected) RefreshServerList();
    }
}

void LANClient::RefreshServerList() {
    if (client) client->ClearAllServersInList();
    ServerListUpdate();
}

void LANClient::ServerListUpdate() {
    fetchingNames = true;
    engine::Transform* container = serverListParent.Get();
    if (container) {
        // A copy: returning a pooled button to its pool moves it out of the container.
        const std::vector<engine::Transform*> children = container->children();
        for (engine::Transform* child : children) Destroy(child->gameObject());
    }
    if (!client) return;
    // A copy: a click below can change the client's list.
    const std::vector<glimmet::ServerDatas> servers = client->FoundServers();
    const engine::Ref<LANClient> self(this);
    for (const glimmet::ServerDatas& entry : servers) {
        engine::GameObject* made = nullptr;
        if (engine::GameObject* original = serverButtonTemplate.Get())
            made = Instantiate<engine::GameObject>(original, container);
        ButtonServerConnect* button = made ? made->GetComponent<ButtonServerConnect>() : nullptr;
        if (!button) {
            CompanionLog::Error(kTag, "The server button template needs a ButtonServerConnect");
            return;
        }
        button->InitServerButton(client, entry, this);
        if (entry.server_IP == lastIp && AutoReconnectOnLost) {
            wasAutoConnected = true;
            fetchingNamesCurrentIP = entry.server_IP;
            button->ButtonClicked();
            if (!self.Get()) return;
        }
    }
}

void LANClient::ShowListPanel() {
    if (engine::Transform* container = serverListParent.Get()) {
        if (engine::Transform* panel = container->parent()) panel->gameObject()->SetActive(true);
    }
    if (engine::Transform* exit = exitButtonParent.Get()) exit->gameObject()->SetActive(false);
}

void LANClient::ShowServerList() {
    if (ScreenReceiver* receiver = sr.Get()) receiver->ClearRawImage();
    if (client) client->Disconnect();
    // The user no longer watches: the disconnection that follows arrives while names are
    // fetched and would leave the flag set, which would stop the periodic refresh for good.
    IsConnected = false;
    lastIp.clear();
    ShowListPanel();
    ServerListUpdate();
}

void LANClient::OnClientConnected(const std::shared_ptr<glimmet::ComNode>& node) {
    if (fetchingNames) {
        fetchingNamesCurrentIP = node ? node->Ip() : std::string();
        return;
    }
    CompanionLog::Info(kTag, "Client Connected");
    IsConnected = true;
    lastIp = node ? node->Ip() : std::string();
    SendData("rs", ScreenSizeText());
}

void LANClient::OnClientDisconnected() {
    if (fetchingNames) {
        ServerListUpdate();
        return;
    }
    if (client) client->RemoveServerFromList(lastIp);
    ShowListPanel();
    ServerListUpdate();
    if (ScreenReceiver* receiver = sr.Get()) receiver->ClearRawImage();
    CompanionLog::Info(kTag, "Client Disconnected");
    IsConnected = false;
}

void LANClient::OnCommandText(const std::shared_ptr<glimmet::ComNode>& node, const std::string& text) {
    if (fetchingNames) {
        CompanionLog::Info(kTag, "Recevied Server Name: " + CompanionLog::Quote(text));
        OnReceiveString(text);
        return;
    }
    if (!ReceiveVibrations) return;
    CompanionLog::Info(kTag, "Client Received from " + (node ? node->Ip() : std::string()) + " : " +
                                 CompanionLog::Quote(text));
    OnReceiveString(text);
}

void LANClient::OnScreenImage(const std::shared_ptr<glimmet::ComNode>& node, const glimmet::ByteArray& bytes) {
    ScreenReceiver* receiver = sr.Get();
    if (fetchingNames || !receiver || !ReceiveStream) return;
    CompanionLog::Info(kTag, "Stream Image Received from " + (node ? node->Ip() : std::string()));
    receiver->ReceiveImage(bytes);
}

void LANClient::OnReceiveString(const std::string& text) {
    const size_t first = text.find('_');
    if (first == std::string::npos) {
        CompanionLog::Info(kTag, "Received Invalid string -> " + CompanionLog::Quote(text));
        return;
    }
    const std::string type = text.substr(0, first);
    const size_t second = text.find('_', first + 1);
    const std::string data =
        text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    VibrationReceiver* vibrations = vr.Get();
    if (type == "vh") {
        if (vibrations) vibrations->ReceiveHapticData(data);
    } else if (type == "vch") {
        if (vibrations) vibrations->ReceiveContinuousHapticData(data);
    } else if (type == "sch") {
        if (vibrations) vibrations->StopContinuousHaptic();
    } else if (type == "pn") {
        if (fetchingNames && client) client->SetServerName(data, fetchingNamesCurrentIP, true);
        if (wasAutoConnected) {
            wasAutoConnected = false;
            if (client) client->SetServerName(data, fetchingNamesCurrentIP, false);
        }
    } else {
        // A chatty server could repeat an unknown command every frame: say it once per type.
        if (_unknownTypes.insert(type).second)
            CompanionLog::Info(kTag, "Type not known: \"" + CompanionLog::Quote(type) + "\" (ignored from now on)");
    }
}

void LANClient::SendData(const std::string& type, const std::string& data) {
    if (!client || !SendInputs) return;
    client->Send(kCommandChannel, type + "_" + data);
}

void LANClient::ToggleAutoReconnect(engine::Toggle* toggle) {
    if (toggle) AutoReconnectOnLost = toggle->isOn();
}
void LANClient::ToggleReceiveStream(engine::Toggle* toggle) {
    if (toggle) ReceiveStream = toggle->isOn();
}
void LANClient::ToggleReceiveVibrations(engine::Toggle* toggle) {
    if (toggle) ReceiveVibrations = toggle->isOn();
}
void LANClient::ToggleSendInputs(engine::Toggle* toggle) {
    if (toggle) SendInputs = toggle->isOn();
}

}  // namespace game

#include "lanlink/connection/ComClient.h"

#include <sys/socket.h>

#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "lanlink/connection/AesCipher.h"
#include "lanlink/connection/AesDecrypter.h"
#include "lanlink/connection/AesEncrypter.h"
#include "lanlink/connection/AesKeyPair.h"
#include "lanlink/connection/ComGlimmetNode.h"
#include "lanlink/connection/LinkFrame.h"
#include "lanlink/connection/RsaEncrypter.h"
#include "lanlink/serializer/StringConverters.h"
#include "lanlink/transport/Global.h"
#include "lanlink/transport/IoRuntime.h"
#include "lanlink/transport/TCPConnection.h"
#include "lanlink/transport/TCPConnector.h"
#include "lanlink/transport/UDPReceiver.h"
#include "lanlink/transport/UDPTerminal.h"

namespace glimmet {

ComClient::ComClient()
    : ComLinkEnd("client", 32002, 32001, 8192),
      _beaconAccept([](const std::string& text) { return text == "Glimmet"; }),
      _validateRsaKey([](const std::string&) { return true; }) {
    // The handlers run on the main thread while the client is alive (its posts hold it).
    RegisterReservedChannels({
        .login =
            [this](const NodePtr&, const std::optional<std::string>& text) {
                if (text) OnPublicKey(*text);
            },
        .health = [this](const NodePtr&,
                         const std::optional<ByteArray>& token) { OnProbe(token.value_or(ByteArray{})); },
        .udpNotifyAck = [this](const NodePtr&, const std::int32_t&) { OnUdpNotifyAck(); },
        .keyExchange = nullptr,
        .keyExchangeAck = [this](const NodePtr&, const std::int32_t&) { OnKeyExchangeAck(); },
    });
}

ComClient::~ComClient() {
    // Workers hold only weak references, so nothing runs on this object from here on.
    std::lock_guard lock(_lock);
    if (_serverNode && _serverNode->Connection()) _serverNode->Connection()->Disconnect();
    if (_udpTerminal) _udpTerminal->Close();
}

// ---- settings ---------------------------------------------------------------------------------

bool ComClient::IsTcpConnected() const {
    std::lock_guard lock(_lock);
    return _serverNode != nullptr;
}

std::string ComClient::UserName() const {
    std::lock_guard lock(_lock);
    return _userName;
}

void ComClient::SetUserName(std::string name) {
    std::lock_guard lock(_lock);
    _userName = std::move(name);
}

void ComClient::SetBeaconAcceptFunction(BeaconAcceptFunc predicate) { _beaconAccept = std::move(predicate); }
void ComClient::SetValidateRsaKeyFunction(ValidateRsaKeyFunc predicate) { _validateRsaKey = std::move(predicate); }

ByteArray ComClient::EncryptHealthToken(const ByteArray& token) { return token; }

// ---- open and close ---------------------------------------------------------------------------

void ComClient::Open() {
    if (IsOpened()) return;
    if (weak_from_this().expired()) throw InvalidOperationException("A ComClient must be held by std::shared_ptr.");
    Global::CaptureSyncContext();

    std::shared_ptr<UDPTerminal> udp = OpenUdpTerminal(weak_from_this(), _listenPortNumber);
    if (!udp) return;
    std::weak_ptr<ComClient> weak = weak_from_this();
    auto connector = std::make_shared<TCPConnector>(_sendPortNumber);
    connector->SetConnectionBufferSize(_bufferSize);
    connector->SetConnectTimeOutMilliSec(_connectTimeOutMilliSec);
    std::weak_ptr<TCPConnector> weakConnector = connector;
    connector->SetOnConnected([weak, weakConnector](const std::string& ip, std::shared_ptr<TCPConnection> connection) {
        auto self = weak.lock();
        auto owner = weakConnector.lock();
        if (!self || !owner) {
            if (connection) connection->Disconnect();
            return;
        }
        self->OnConnectedInternal(owner, ip, connection);
    });

    std::uint64_t generation = 0;
    {
        std::lock_guard lock(_lock);
        _udpTerminal = udp;
        _tcpConnector = connector;
        _isConnecting = false;
        generation = ++_openGeneration;
    }
    _healthLostCount = 0;
    _boundPortNumber = udp->LocalPort();
    _isOpened = true;
    ScheduleHealth(generation);
    ScheduleUdpCheck(generation);
}

void ComClient::Close() {
    if (!IsOpened()) return;
    SetAcceptBeacon(false);
    Disconnect();
    std::lock_guard lock(_lock);
    ++_openGeneration;  // ends the health passes and the UdpNotify resends
    if (_udpTerminal) _udpTerminal->Close();
    _udpTerminal.reset();
    _tcpConnector.reset();
    // A connect still under way reports to the dropped connector, which discards it.
    _isConnecting = false;
    _boundPortNumber = 0;
    _isOpened = false;
}

void ComClient::Dispose() {
    SetAcceptBeacon(false);
    Close();
}

void ComClient::SetAcceptBeacon(bool accept) {
    if (accept) {
        if (!_udpBeaconReceiver) {
            try {
                auto receiver = std::make_unique<UDPReceiver>(_beaconPortNumber, 8192);
                receiver->SetOnReceive(ReceiveInto(weak_from_this()));
                receiver->Start();
                _udpBeaconReceiver = std::move(receiver);
            } catch (const std::exception& e) {
                Warn("cannot receive beacons on port " + std::to_string(_beaconPortNumber) + ": " + e.what());
                return;
            }
        }
    } else if (_udpBeaconReceiver) {
        _udpBeaconReceiver->Close();
        _udpBeaconReceiver.reset();
    }
    _acceptBeacon = accept;
}

std::int32_t ComClient::BeaconBoundPortNumber() const {
    return _udpBeaconReceiver ? _udpBeaconReceiver->LocalPort() : 0;
}

// ---- connect and disconnect -------------------------------------------------------------------

bool ComClient::Connect(const std::string& ip) {
    std::shared_ptr<TCPConnector> connector;
    {
        std::lock_guard lock(_lock);
        if (_isConnecting || _serverNode || !_tcpConnector) return false;
        _isConnecting = true;
        connector = _tcpConnector;
    }
    connector->Connect(ip);
    return true;
}

bool ComClient::Disconnect() {
    std::shared_ptr<TCPConnection> connection;
    {
        std::lock_guard lock(_lock);
        if (_isDisconnecting || !_serverNode) return false;
        _isDisconnecting = true;
        connection = _serverNode->Connection();
    }
    if (connection) connection->Disconnect();
    return true;
}

void ComClient::ServerChoosed(const ServerDatas& data) {
    if (_beaconAccept && _beaconAccept(data.server_beaconDatas)) Connect(data.server_IP);
}

void ComClient::OnConnectedInternal(const std::shared_ptr<TCPConnector>& connector, const std::string& ip,
                                    const std::shared_ptr<TCPConnection>& connection) {
    std::string name;
    {
        std::lock_guard lock(_lock);
        if (connector != _tcpConnector) {
            if (connection) connection->Disconnect();
            return;
        }
        if (connection) {
            connection->SetSocketOption(SOL_SOCKET, SO_REUSEADDR, 1);
            _serverNode = std::make_shared<ComGlimmetNode>(connection, connection->EndPoint());
            _rsaEncrypter.reset();
            _udpAck = true;
            _keySent = false;
            if (_udpTerminal) _udpTerminal->ReceiveStart();
            Attach(weak_from_this(), connection);
            name = _userName;
        }
        _isConnecting = false;
    }
    if (!connection) {
        OnConnectError.Invoke(ip);
        return;
    }
    SendInternal(kLogin, Box(name));
    SendInternal(kUdpNotify, Box(name));
    _healthLostCount = 0;
}

void ComClient::OnDisconnectedInternal(const std::shared_ptr<TCPConnection>& connection) {
    std::shared_ptr<ComGlimmetNode> node;
    {
        std::lock_guard lock(_lock);
        if (!_serverNode || _serverNode->Connection() != connection) return;
        node = _serverNode;
        _isConnected = false;
    }
    OnDisconnected.Invoke(node);
    std::lock_guard lock(_lock);
    if (_serverNode == node) _serverNode.reset();
    _rsaEncrypter.reset();
    if (_udpTerminal) _udpTerminal->ReceiveStop();
    _isDisconnecting = false;
}

// ---- periodic work ----------------------------------------------------------------------------

void ComClient::ScheduleUdpCheck(std::uint64_t generation) {
    std::weak_ptr<ComClient> weak = weak_from_this();
    IoRuntime::After(_udpCheckIntervalMs, [weak, generation] {
        auto self = weak.lock();
        if (!self) return;
        std::optional<std::string> name;
        {
            std::lock_guard lock(self->_lock);
            if (self->_openGeneration != generation) return;
            if (self->_serverNode && !self->_udpAck) name = self->_userName;
        }
        if (name) self->SendInternal(kUdpNotify, Box(*name));
        self->ScheduleUdpCheck(generation);
    });
}

void ComClient::ScheduleHealth(std::uint64_t generation) {
    const std::int32_t interval = _healthIntervalMs;
    if (interval <= 0) return;
    std::weak_ptr<ComClient> weak = weak_from_this();
    IoRuntime::After(interval, [weak, generation, interval] {
        auto self = weak.lock();
        if (!self) return;
        {
            std::lock_guard lock(self->_lock);
            if (self->_openGeneration != generation) return;
        }
        self->ScheduleHealth(generation);
        IoRuntime::After(interval, [weak, generation] {
            if (auto pass = weak.lock()) pass->HealthCheck(generation);
        });
    });
}

void ComClient::HealthCheck(std::uint64_t generation) {
    {
        std::lock_guard lock(_lock);
        if (_openGeneration != generation || !IsOpened() || !_serverNode) return;
    }
    if (++_healthLostCount > _maxHealthLostCount.load()) Disconnect();
}

// ---- handshake --------------------------------------------------------------------------------

void ComClient::OnPublicKey(const std::string& text) {
    if (_validateRsaKey && !_validateRsaKey(text)) {
        Disconnect();
        return;
    }
    auto rsa = std::make_shared<RsaEncrypter>();
    try {
        rsa->FromPublicKeyXmlString(text);
    } catch (const std::exception& e) {
        // A half-open link would answer probes for ever; end it.
        Warn(std::string("refused the server's public key: ") + e.what());
        Disconnect();
        return;
    }
    std::lock_guard lock(_lock);
    _rsaEncrypter = rsa;
    _udpAck = false;
}

void ComClient::OnUdpNotifyAck() {
    {
        std::lock_guard lock(_lock);
        if (!_rsaEncrypter || _keySent || !_serverNode) return;
        _keySent = true;
    }
    SendInternal(kKeyExchange, Box(GenerateAesKey()));
}

void ComClient::OnKeyExchangeAck() {
    std::shared_ptr<ComGlimmetNode> node;
    {
        std::lock_guard lock(_lock);
        if (!_keySent || IsConnected() || !_serverNode) return;
        _udpAck = true;
        _isConnected = true;
        node = _serverNode;
    }
    OnConnected.Invoke(node);
}

void ComClient::OnProbe(const ByteArray& token) {
    _healthLostCount = 0;
    SendInternal(kHealth, Box(EncryptHealthToken(token)));
}

AesKeyPair ComClient::GenerateAesKey() {
    auto aes = std::make_shared<const AesCipher>();
    std::lock_guard lock(_lock);
    if (_serverNode) {
        _serverNode->SetAesEncrypter(std::make_shared<AesEncrypter>(aes));
        _serverNode->SetAesDecrypter(std::make_shared<AesDecrypter>(aes));
    }
    return AesKeyPair(aes->Key(), aes->IV());
}

// ---- receiving --------------------------------------------------------------------------------

void ComClient::OnTCPReceived(const asio::ip::tcp::endpoint& endPoint, std::int16_t channelId,
                              std::span<const std::uint8_t> data) {
    if (channelId == kBeacon) return;
    DataChannelPtr channel = FindChannel(channelId);
    if (!channel) return;
    if (channel->Encryption() == Encryption::Rsa) {
        throw InvalidOperationException("Client cant receive data via RSA channel.");
    }
    std::shared_ptr<ComGlimmetNode> node;
    std::shared_ptr<AesDecrypter> decrypter;
    {
        std::lock_guard lock(_lock);
        node = _serverNode;
        if (node && channel->Encryption() == Encryption::Aes) decrypter = node->AesDecrypter();
    }
    if (channel->Encryption() == Encryption::Aes && !decrypter) {
        Warn("dropped an encrypted frame before the key exchange");
        return;
    }
    BytePacker packer(data);
    if (decrypter || channel->CheckMode() == CheckMode::Sequre) {
        if (!node || ComNode::Unmapped(endPoint) != node->TcpEndPoint()) return;
        std::any value = channel->FromStream(packer, decrypter.get());
        channel->Received(node, value);
    } else {
        std::any value = channel->FromStream(packer, nullptr);
        channel->Received(nullptr, value);
    }
}

bool ComClient::OnUDPFrame(const asio::ip::udp::endpoint& endPoint, std::int16_t channelId,
                           std::span<const std::uint8_t> payload) {
    BytePacker packer(payload);
    if (channelId == kBeacon) {
        {
            std::lock_guard lock(_lock);
            if (!_acceptBeacon || _isConnecting || _serverNode) return true;
        }
        const std::any text = StringUtf8Converter().Deserialize(packer);
        const std::string* beaconText = AnyPtr<std::string>(text);
        if (beaconText == nullptr) return true;
        const std::string ip = endPoint.address().to_string();
        if (isServerInFoundList(ip)) return true;
        if (_foundServers.size() >= kMaxFoundServers) {
            Warn("found-server list is full; ignored the beacon from " + ip);
            return true;
        }
        _foundServers.emplace_back(*beaconText, ip);
        newServerFound.Invoke();
        if (_beaconAccept && _beaconAccept(*beaconText)) Connect(ip);
        return true;
    }
    DataChannelPtr channel = FindChannel(channelId);
    if (!channel) return true;

    std::shared_ptr<ComGlimmetNode> node;
    std::shared_ptr<AesDecrypter> decrypter;
    std::optional<asio::ip::udp::endpoint> serverUdp;
    {
        std::lock_guard lock(_lock);
        node = _serverNode;
        if (channelId == kHealth) {
            if (!node) return false;
            if (!node->UdpEndPoint() && node->TcpEndPoint().address() == endPoint.address()) {
                node->SetUdpEndPoint(endPoint);
            }
        }
        if (node) {
            serverUdp = node->UdpEndPoint();
            decrypter = node->AesDecrypter();
        }
    }
    if (channel->Encryption() == Encryption::Rsa) {
        throw InvalidOperationException("Client cant receive data via RSA channel.");
    }
    const bool aes = channel->Encryption() == Encryption::Aes;
    if (channel->CheckMode() == CheckMode::Speedy) {
        if (aes && !node) return false;
        if (aes && !decrypter) return true;
        std::any value = channel->FromStream(packer, aes ? decrypter.get() : nullptr);
        channel->Received(node, value);
        return true;
    }
    if (!node || !serverUdp) return false;
    // Address and port: only the server's own UDP end point speaks for it.
    if (endPoint != *serverUdp) return true;
    if (aes && !decrypter) return true;
    std::any value = channel->FromStream(packer, aes ? decrypter.get() : nullptr);
    channel->Received(node, value);
    return true;
}

// ---- found servers ----------------------------------------------------------------------------

bool ComClient::isServerInFoundList(const std::string& ip) {
    for (const ServerDatas& server : _foundServers) {
        if (server.server_IP == ip) return true;
    }
    engine::Log::Info("BEACON - New server found at " + ip);
    return false;
}

void ComClient::SetServerName(const std::string& name, const std::string& ip, bool forceDisconnect) {
    for (ServerDatas& server : _foundServers) {
        if (server.server_IP != ip) continue;
        if (!server.server_name.empty()) return;
        server.server_name = name;
    }
    if (forceDisconnect) Disconnect();
}

void ComClient::RemoveServerFromList(const std::string& ip) {
    for (auto it = _foundServers.rbegin(); it != _foundServers.rend(); ++it) {
        if (it->server_IP == ip) {
            _foundServers.erase(std::next(it).base());
            return;
        }
    }
}

void ComClient::ClearAllServersInList() { _foundServers.clear(); }

// ---- sending ----------------------------------------------------------------------------------

Task<bool> ComClient::SendInternal(std::int16_t channelId, std::any value) {
    return PostSend(weak_from_this(), [channelId, value = std::move(value)](ComClient& self, const Task<bool>& task) {
        std::shared_ptr<ComGlimmetNode> node;
        DataChannelPtr channel;
        std::shared_ptr<IEncrypter> encrypter;
        std::shared_ptr<UDPTerminal> udp;
        std::int32_t sendPort = 0;
        {
            std::lock_guard lock(self._lock);
            node = self._serverNode;
            auto found = self._dataChannelMap.find(channelId);
            if (found != self._dataChannelMap.end()) channel = found->second;
            if (node && channel) {
                if (channel->Encryption() == Encryption::Rsa) encrypter = self._rsaEncrypter;
                if (channel->Encryption() == Encryption::Aes) encrypter = node->AesEncrypter();
            }
            udp = self._udpTerminal;
            sendPort = self._sendPortNumber;
        }
        if (!node || !channel) return task.SetResult(false);
        if (channel->Encryption() != Encryption::None && !encrypter) {
            throw InvalidOperationException("No key for an encrypted channel yet.");
        }
        BuiltFrame frame = self.BuildFrame(*channel, value, encrypter.get());
        auto done = self.GiveBackThen(frame.rented, Settle(task));
        if (channel->Qos() == QosType::Reliable) {
            node->Connection()->Send(std::move(frame.buffer), frame.size, std::move(done));
        } else if (udp) {
            udp->Send(node->Ip(), sendPort, std::move(frame.buffer), frame.size, std::move(done));
        } else {
            done(std::make_error_code(std::errc::not_connected), std::move(frame.buffer));
        }
    });
}

}  // namespace glimmet

#include "lanlink/connection/ComServer.h"

#include <sys/socket.h>

#include <asio/post.hpp>
#include <optional>
#include <random>
#include <system_error>

#include "lanlink/connection/AesCipher.h"
#include "lanlink/connection/AesDecrypter.h"
#include "lanlink/connection/AesEncrypter.h"
#include "lanlink/connection/AesKeyPair.h"
#include "lanlink/connection/ComGlimmetNode.h"
#include "lanlink/connection/ComGroup.h"
#include "lanlink/connection/RsaDecrypter.h"
#include "lanlink/connection/RsaKeyGenerator.h"
#include "lanlink/serializer/StringConverters.h"
#include "lanlink/transport/Global.h"
#include "lanlink/transport/IoRuntime.h"
#include "lanlink/transport/TCPConnection.h"
#include "lanlink/transport/TCPListener.h"
#include "lanlink/transport/UDPSender.h"
#include "lanlink/transport/UDPTerminal.h"

namespace glimmet {

namespace {
std::string Describe(const asio::ip::udp::endpoint& endPoint) {
    return endPoint.address().to_string() + ":" + std::to_string(endPoint.port());
}
}  // namespace

ComServer::ComServer()
    : ComLinkEnd("server", 32001, 32002, 81920),
      _rsaKeyGenerate([](RsaParameters& publicKey, RsaParameters& privateKey) {
          RsaKeyGenerator::Generate(publicKey, privateKey);
      }),
      _beaconDataCreate([]() -> std::optional<std::string> { return std::string("Glimmet"); }) {
    RegisterReservedChannels({
        .login = [this](const NodePtr& node, const std::optional<std::string>& name) { OnLogin(node, name); },
        .health = [this](const NodePtr& node, const std::optional<ByteArray>& bytes) { OnHealthEcho(node, bytes); },
        .udpNotifyAck = nullptr,
        .keyExchange = [this](const NodePtr& node, const AesKeyPair& pair) { OnKeyExchange(node, pair); },
        .keyExchangeAck = nullptr,
    });
}

ComServer::~ComServer() {
    std::lock_guard lock(_lock);
    for (auto& [endPoint, node] : _nodeTcpMap) {
        if (node->Connection()) node->Connection()->Disconnect();
    }
    if (_tcpListener) _tcpListener->Stop();
    if (_udpTerminal) _udpTerminal->Close();
}

// ---- settings ---------------------------------------------------------------------------------

void ComServer::SetBeaconIntervalMs(std::int32_t milliseconds) {
    if (!IsOpened()) _beaconIntervalMs = milliseconds;
}
void ComServer::SetHealthIntervalMs(std::int32_t milliseconds) {
    if (!IsOpened()) _healthIntervalMs = milliseconds;
}

void ComServer::SetBeaconDataCreateFunction(BeaconDataGenerateFunc func) {
    std::lock_guard lock(_lock);
    _beaconDataCreate = std::move(func);
}

ComServer::NodePtr ComServer::GetTcpNodeByEndPoint(const asio::ip::tcp::endpoint& endPoint) const {
    std::lock_guard lock(_lock);
    auto found = _nodeTcpMap.find(endPoint);
    return found == _nodeTcpMap.end() ? nullptr : found->second;
}

ComServer::NodePtr ComServer::GetUdpNodeByEndPoint(const asio::ip::udp::endpoint& endPoint) const {
    std::lock_guard lock(_lock);
    auto found = _nodeUdpMap.find(endPoint);
    return found == _nodeUdpMap.end() ? nullptr : found->second;
}

std::size_t ComServer::PeerCount() const {
    std::lock_guard lock(_lock);
    return _nodeTcpMap.size();
}

std::shared_ptr<ComGlimmetNode> ComServer::ServerNode(const NodePtr& node) const {
    if (!node) return nullptr;
    std::lock_guard lock(_lock);
    auto found = _nodeTcpMap.find(node->TcpEndPoint());
    if (found == _nodeTcpMap.end() || found->second.get() != node.get()) return nullptr;
    return found->second;
}

bool ComServer::IsNodeConnected(const NodePtr& node) const {
    if (!node) return false;
    std::lock_guard lock(_lock);
    return node->IsConnected();
}

ByteArray ComServer::GenerateHealthToken() {
    thread_local std::mt19937 random{std::random_device{}()};
    ByteArray token(4);
    for (auto& byte : token) byte = static_cast<std::uint8_t>(random());
    return token;
}

ByteArray ComServer::DecryptHealthToken(const ByteArray& bytes) { return bytes; }

// ---- open and close ---------------------------------------------------------------------------

void ComServer::Open() {
    if (IsOpened()) return;
    if (weak_from_this().expired()) throw InvalidOperationException("A ComServer must be held by std::shared_ptr.");
    Global::CaptureSyncContext();

    RsaParameters publicKey;
    RsaParameters privateKey;
    _rsaKeyGenerate(publicKey, privateKey);
    auto decrypter = std::make_shared<RsaDecrypter>(privateKey);

    // One port number for UDP and TCP. With a listen port of 0 the system chooses the UDP port and
    // the listener takes the same number; a number whose TCP side is taken is given back for another.
    std::shared_ptr<UDPTerminal> udp;
    std::shared_ptr<TCPListener> listener;
    for (int attempt = 0; attempt < (_listenPortNumber == 0 ? 20 : 1) && !listener; ++attempt) {
        udp = OpenUdpTerminal(weak_from_this(), _listenPortNumber);
        if (!udp) return;
        listener = Listen(udp->LocalPort());
        if (!listener) udp->Close();
    }
    if (!listener) return;
    udp->ReceiveStart();

    std::uint64_t generation = 0;
    {
        std::lock_guard lock(_lock);
        _rsaPublicKey = std::move(publicKey);
        _rsaPrivateKey = std::move(privateKey);
        _rsaDecrypter = decrypter;
        _udpTerminal = udp;
        _tcpListener = listener;
        generation = ++_openGeneration;
    }
    _boundPortNumber = udp->LocalPort();
    _isOpened = true;
    ScheduleHealth(generation);
}

std::shared_ptr<TCPListener> ComServer::Listen(std::int32_t port) {
    auto listener = std::make_shared<TCPListener>(port);
    listener->SetConnectionBufferSize(_bufferSize);
    listener->SetSocketOption(SOL_SOCKET, SO_REUSEADDR, 1);
    std::weak_ptr<ComServer> weak = weak_from_this();
    listener->SetOnConnected([weak](std::shared_ptr<TCPConnection> connection) {
        auto self = weak.lock();
        if (!self) {
            if (connection) connection->Disconnect();
            return;
        }
        self->OnConnectedInternal(connection);
    });
    if (!listener->Start()) return nullptr;
    return listener;
}

void ComServer::Close() {
    if (!IsOpened()) return;
    std::vector<std::shared_ptr<ComGlimmetNode>> snapshot;
    std::shared_ptr<TCPListener> listener;
    std::shared_ptr<UDPTerminal> udp;
    {
        std::lock_guard lock(_lock);
        ++_openGeneration;  // stops the health timer
        for (auto& [endPoint, node] : _nodeTcpMap) snapshot.push_back(node);
        listener = std::move(_tcpListener);
        udp = std::move(_udpTerminal);
    }
    for (auto& node : snapshot) {
        if (node->Connection()) node->Connection()->Disconnect();
    }
    if (listener) listener->Stop();
    if (udp) udp->Close();
    _boundPortNumber = 0;
    _isOpened = false;
}

void ComServer::Dispose() {
    BeaconStop();
    Close();
}

// ---- peers ------------------------------------------------------------------------------------

void ComServer::OnConnectedInternal(const std::shared_ptr<TCPConnection>& connection) {
    if (!connection) return;
    connection->SetSocketOption(SOL_SOCKET, SO_REUSEADDR, 1);
    std::lock_guard lock(_lock);
    if (_nodeTcpMap.size() >= _maxPeers) {
        Warn("refused a connection from " + connection->IP() + ": " + std::to_string(_maxPeers) +
             " peers are admitted");
        connection->Disconnect();
        return;
    }
    auto node = std::make_shared<ComGlimmetNode>(connection, connection->EndPoint());
    if (!_nodeTcpMap.emplace(node->TcpEndPoint(), node).second) {
        connection->Disconnect();
        return;
    }
    node->SetHealthLostCount(0);
    Attach(weak_from_this(), connection);
}

void ComServer::OnDisconnectedInternal(const std::shared_ptr<TCPConnection>& connection) {
    std::lock_guard lock(_lock);
    auto found = _nodeTcpMap.find(ComNode::Unmapped(connection->EndPoint()));
    if (found == _nodeTcpMap.end() || found->second->Connection() != connection) return;
    std::shared_ptr<ComGlimmetNode> node = found->second;
    _nodeTcpMap.erase(found);
    if (node->UserName()) {
        auto named = _userNodeMap.find(*node->UserName());
        // A later peer that took over the name keeps it.
        if (named != _userNodeMap.end() && named->second == node) _userNodeMap.erase(named);
    }
    if (node->UdpEndPoint()) {
        auto mapped = _nodeUdpMap.find(*node->UdpEndPoint());
        if (mapped != _nodeUdpMap.end() && mapped->second == node) _nodeUdpMap.erase(mapped);
    }
    node->SetUdpEndPoint(std::nullopt);
    node->SetIsDisconnecting(false);
    node->SetIsConnected(false);
    OnDisconnected.Invoke(node);
}

bool ComServer::Disconnect(const NodePtr& node) {
    std::shared_ptr<ComGlimmetNode> peer;
    {
        std::lock_guard lock(_lock);
        peer = ServerNode(node);
        if (!peer || peer->IsDisconnecting()) return false;
        peer->SetIsDisconnecting(true);
    }
    if (peer->Connection()) peer->Connection()->Disconnect();
    return true;
}

// ---- receiving --------------------------------------------------------------------------------

void ComServer::OnTCPReceived(const asio::ip::tcp::endpoint& endPoint, std::int16_t channelId,
                              std::span<const std::uint8_t> data) {
    if (channelId == kBeacon || channelId == kHealth) return;
    DataChannelPtr channel = FindChannel(channelId);
    if (!channel) return;
    std::shared_ptr<ComGlimmetNode> node;
    const IDecrypter* decrypter = nullptr;
    std::shared_ptr<RsaDecrypter> rsa;
    std::shared_ptr<AesDecrypter> aes;
    {
        std::lock_guard lock(_lock);
        auto found = _nodeTcpMap.find(ComNode::Unmapped(endPoint));
        if (found == _nodeTcpMap.end()) return;
        node = found->second;
        if (channelId >= 0 && !node->IsConnected()) {
            Warn("dropped a frame on channel " + std::to_string(channelId) + " from " + node->Ip() +
                 " before its link is open");
            return;
        }
        if (channel->Encryption() == Encryption::Rsa) {
            rsa = _rsaDecrypter;
            decrypter = rsa.get();
        } else if (channel->Encryption() == Encryption::Aes) {
            aes = node->AesDecrypter();
            if (!aes) return;
            decrypter = aes.get();
        }
    }
    BytePacker packer(data);
    std::any value = channel->FromStream(packer, decrypter);
    channel->Received(node, value);
}

bool ComServer::OnUDPFrame(const asio::ip::udp::endpoint& endPoint, std::int16_t channelId,
                           std::span<const std::uint8_t> payload) {
    if (channelId == kBeacon) return true;
    BytePacker packer(payload);
    if (channelId == kUdpNotify) {
        OnUdpNotify(endPoint, packer);
        return true;
    }
    DataChannelPtr channel = FindChannel(channelId);
    if (!channel) return true;
    std::shared_ptr<ComGlimmetNode> node;
    std::shared_ptr<RsaDecrypter> rsa;
    std::shared_ptr<AesDecrypter> aes;
    {
        std::lock_guard lock(_lock);
        auto found = _nodeUdpMap.find(endPoint);
        if (found != _nodeUdpMap.end()) node = found->second;
        // Application channels only from peers whose link is open, Speedy ones included.
        if (channelId >= 0 && (!node || !node->IsConnected())) return true;
        if (channel->Encryption() == Encryption::Rsa) rsa = _rsaDecrypter;
        if (channel->Encryption() == Encryption::Aes && node) aes = node->AesDecrypter();
    }
    const bool isAes = channel->Encryption() == Encryption::Aes;
    if (channel->CheckMode() == CheckMode::Speedy && !isAes) {
        std::any value = channel->FromStream(packer, rsa.get());
        channel->Received(nullptr, value);
        return true;
    }
    if (!node) return true;
    if (isAes && !aes) return true;
    const IDecrypter* decrypter = isAes ? static_cast<const IDecrypter*>(aes.get()) : rsa.get();
    std::any value = channel->FromStream(packer, decrypter);
    channel->Received(node, value);
    return true;
}

void ComServer::OnUdpNotify(const asio::ip::udp::endpoint& endPoint, BytePacker& packer) {
    const std::any text = StringUtf8Converter().Deserialize(packer);
    const std::string* name = AnyPtr<std::string>(text);
    if (name == nullptr) return;
    std::shared_ptr<ComGlimmetNode> node;
    {
        std::lock_guard lock(_lock);
        auto found = _userNodeMap.find(*name);
        if (found == _userNodeMap.end()) return;
        node = found->second;
        if (node->UdpEndPoint() || node->TcpEndPoint().address() != endPoint.address()) return;
        if (_nodeUdpMap.contains(endPoint)) {
            Warn("ignored UdpNotify from " + Describe(endPoint) + ": the end point belongs to another peer");
            return;
        }
        node->SetUdpEndPoint(endPoint);
        _nodeUdpMap.emplace(endPoint, node);
        node->SetHealthToken(GenerateHealthToken());
    }
    SendInternal(node, kUdpNotifyAck, Box(static_cast<std::int32_t>(endPoint.port())));
    std::optional<ByteArray> token;
    {
        std::lock_guard lock(_lock);
        token = node->HealthToken();
    }
    if (token) SendInternal(node, kHealth, Box(*token));
}

void ComServer::OnLogin(const NodePtr& sender, const std::optional<std::string>& name) {
    if (!name) return;
    std::shared_ptr<ComGlimmetNode> node = ServerNode(sender);
    if (!node) return;
    std::string publicKey;
    {
        std::lock_guard lock(_lock);
        // A node holds one name: its earlier one is let go, so logins cannot grow the table.
        if (node->UserName() && *node->UserName() != *name) {
            auto earlier = _userNodeMap.find(*node->UserName());
            if (earlier != _userNodeMap.end() && earlier->second == node) _userNodeMap.erase(earlier);
        }
        node->SetUserName(*name);
        _userNodeMap[*name] = node;
        if (_rsaDecrypter) publicKey = _rsaDecrypter->ToPublicKeyXmlString();
    }
    SendInternal(node, kLogin, Box(publicKey));
}

void ComServer::OnKeyExchange(const NodePtr& sender, const AesKeyPair& pair) {
    std::shared_ptr<ComGlimmetNode> node = ServerNode(sender);
    if (!node) return;
    {
        std::lock_guard lock(_lock);
        if (!node->UdpEndPoint() || node->IsConnected() || node->AesDecrypter()) {
            Warn("ignored a key exchange from " + node->Ip() + " out of turn");
            return;
        }
        auto aes = std::make_shared<const AesCipher>(pair.Key(), pair.IV());
        node->SetAesEncrypter(std::make_shared<AesEncrypter>(aes));
        node->SetAesDecrypter(std::make_shared<AesDecrypter>(aes));
    }
    SendInternal(node, kKeyExchangeAck, Box(std::int32_t{0}));
    {
        std::lock_guard lock(_lock);
        node->SetIsConnected(true);
    }
    OnConnected.Invoke(node);
}

void ComServer::OnHealthEcho(const NodePtr& sender, const std::optional<ByteArray>& bytes) {
    if (!sender) return;
    std::lock_guard lock(_lock);
    const std::optional<ByteArray>& token = sender->HealthToken();
    if (bytes && token && DecryptHealthToken(*bytes) == *token) {
        sender->SetHealthLostCount(0);
    } else {
        sender->SetHealthToken(std::nullopt);
    }
}

// ---- health -----------------------------------------------------------------------------------

void ComServer::ScheduleHealth(std::uint64_t generation) {
    const std::int32_t interval = _healthIntervalMs;
    if (interval <= 0) return;
    std::weak_ptr<ComServer> weak = weak_from_this();
    IoRuntime::After(interval, [weak, generation] {
        auto self = weak.lock();
        if (!self) return;
        {
            std::lock_guard lock(self->_lock);
            if (self->_openGeneration != generation) return;
        }
        self->HealthCheck();
        self->ScheduleHealth(generation);
    });
}

void ComServer::HealthCheck() {
    if (!IsOpened()) return;
    std::vector<std::shared_ptr<ComGlimmetNode>> lost;
    {
        std::lock_guard lock(_lock);
        const std::int32_t maxLost = _maxHealthLostCount.load();
        for (auto& [endPoint, node] : _nodeTcpMap) {
            ByteArray token = GenerateHealthToken();
            node->SetHealthToken(token);
            SendInternal(node, kHealth, Box(std::move(token)));
            node->SetHealthLostCount(node->HealthLostCount() + 1);
            if (node->HealthLostCount() > maxLost) lost.push_back(node);
        }
    }
    for (auto& node : lost) Disconnect(node);
}

// ---- sending ----------------------------------------------------------------------------------

BuiltFrame ComServer::BuildBuffer(IDataChannel& channel, const std::any& value, const IEncrypter* encrypter) {
    if (channel.Encryption() == Encryption::Rsa) {
        throw InvalidOperationException("Server cant send data via RSA channel.");
    }
    return BuildFrame(channel, value, encrypter);
}

void ComServer::SendFrame(const std::shared_ptr<ComGlimmetNode>& node, QosType qos, BuiltFrame frame,
                          std::function<void(const std::error_code&)> done) {
    SendHandler finish = GiveBackThen(frame.rented, std::move(done));
    if (qos == QosType::Reliable) {
        node->Connection()->Send(std::move(frame.buffer), frame.size, std::move(finish));
        return;
    }
    std::optional<asio::ip::udp::endpoint> udpEndPoint;
    std::shared_ptr<UDPTerminal> udp;
    {
        std::lock_guard lock(_lock);
        udpEndPoint = node->UdpEndPoint();
        udp = _udpTerminal;
    }
    if (!udpEndPoint || !udp) {
        finish({}, std::move(frame.buffer));
        return;
    }
    udp->Send(node->Ip(), udpEndPoint->port(), std::move(frame.buffer), frame.size, std::move(finish));
}

Task<bool> ComServer::SendInternal(const NodePtr& target, std::int16_t channelId, std::any value) {
    return PostSend(weak_from_this(),
                    [target, channelId, value = std::move(value)](ComServer& self, const Task<bool>& task) {
                        std::shared_ptr<ComGlimmetNode> node = self.ServerNode(target);
                        DataChannelPtr channel = self.FindChannel(channelId);
                        if (!node || !channel) return task.SetResult(false);
                        std::shared_ptr<AesEncrypter> encrypter;
                        if (channel->Encryption() == Encryption::Aes) {
                            std::lock_guard lock(self._lock);
                            encrypter = node->AesEncrypter();
                            if (!encrypter) throw InvalidOperationException("The peer holds no AES key yet.");
                        }
                        BuiltFrame frame = self.BuildBuffer(*channel, value, encrypter.get());
                        self.SendFrame(node, channel->Qos(), std::move(frame), Settle(task));
                    });
}

Task<bool> ComServer::BroadcastInternal(const ComGroup& group, std::int16_t channelId, std::any value,
                                        const NodePtr& exception) {
    Task<bool> task;
    DataChannelPtr channel = FindChannel(channelId);
    if (!channel) return Task<bool>::FromResult(false);
    if (channel->Encryption() == Encryption::Rsa) {
        return Task<bool>::FromException(
            std::make_exception_ptr(InvalidOperationException("Server cant send data via RSA channel.")));
    }
    struct Walk {
        std::weak_ptr<ComServer> server;
        DataChannelPtr channel;
        std::any value;
        std::vector<NodePtr> members;
        NodePtr exception;
        std::optional<BuiltFrame> shared;
        std::size_t next = 0;
        Task<bool> task;
    };
    auto walk = std::make_shared<Walk>();
    walk->server = weak_from_this();
    walk->channel = channel;
    walk->value = std::move(value);
    walk->members.assign(group.begin(), group.end());
    walk->exception = exception;
    walk->task = task;

    // Each member's send is awaited before the next begins, so members receive in list order.
    auto step = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weakStep = step;
    *step = [walk, weakStep] {
        auto self = walk->server.lock();
        auto again = weakStep.lock();
        if (!self || !again) return walk->task.SetResult(false);
        try {
            const bool isAes = walk->channel->Encryption() == Encryption::Aes;
            if (!isAes && !walk->shared) walk->shared = self->BuildBuffer(*walk->channel, walk->value, nullptr);
            while (walk->next < walk->members.size()) {
                const NodePtr member = walk->members[walk->next++];
                if (member == walk->exception) continue;
                std::shared_ptr<ComGlimmetNode> node = self->ServerNode(member);
                if (!node) continue;
                std::shared_ptr<AesEncrypter> encrypter;
                {
                    std::lock_guard lock(self->_lock);
                    if (walk->channel->Qos() == QosType::Unreliable && !node->UdpEndPoint()) continue;
                    encrypter = node->AesEncrypter();
                }
                if (isAes && !encrypter) continue;
                BuiltFrame frame;
                if (isAes) {
                    frame = self->BuildBuffer(*walk->channel, walk->value, encrypter.get());
                } else {
                    frame.buffer = walk->shared->buffer;  // a copy: the original stays for the next member
                    frame.size = walk->shared->size;
                }
                self->SendFrame(
                    node, walk->channel->Qos(), std::move(frame),
                    [walk, again, strand = self->_sendStrand](const std::error_code&) { asio::post(strand, *again); });
                return;
            }
            if (walk->shared && walk->shared->rented) self->_arrayPool->Return(std::move(walk->shared->buffer));
            walk->task.SetResult(true);
        } catch (...) {
            walk->task.SetException(std::current_exception());
        }
    };
    // The step owns itself through its pending send; the walk ends by clearing it.
    auto keep = step;
    asio::post(_sendStrand, [keep] { (*keep)(); });
    task.Then([step](const Task<bool>&) mutable { step.reset(); });
    return task;
}

// ---- beacons ----------------------------------------------------------------------------------

std::int32_t ComServer::CreateBeaconData(ByteArray& datagram) {
    BeaconDataGenerateFunc producer;
    {
        std::lock_guard lock(_lock);
        producer = _beaconDataCreate;
    }
    std::optional<std::string> text = producer ? producer() : std::nullopt;
    if (!text) return 0;
    const std::size_t n = text->size();
    if (n + 4 > static_cast<std::size_t>(LinkFrame::kMaxPayloadLength)) {
        Warn("beacon text of " + std::to_string(n) + " bytes does not fit a frame");
        return 0;
    }
    datagram.assign(8 + n, 0);
    BytePacker packer(datagram);
    packer.Write(static_cast<std::int16_t>(4 + n));
    packer.Write(kBeacon);
    StringUtf8Converter().Serialize(packer, std::any(*text));
    return static_cast<std::int32_t>(datagram.size());
}

void ComServer::BeaconStart() {
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(_lock);
        if (_udpBeaconSender) return;
        _udpBeaconSender = std::make_unique<UDPSender>(_beaconPortNumber, 8192);
        // Beacons usually go to a broadcast address.
        _udpBeaconSender->SetSocketOption(SOL_SOCKET, SO_BROADCAST, 1);
        generation = ++_beaconGeneration;
    }
    ScheduleBeacon(generation);
}

void ComServer::BeaconStop() {
    std::lock_guard lock(_lock);
    if (!_udpBeaconSender) return;
    ++_beaconGeneration;
    _udpBeaconSender->Close();
    _udpBeaconSender.reset();
}

void ComServer::ScheduleBeacon(std::uint64_t generation) {
    const std::int32_t interval = std::max(1, _beaconIntervalMs);
    std::weak_ptr<ComServer> weak = weak_from_this();
    IoRuntime::After(interval, [weak, generation] {
        auto self = weak.lock();
        if (!self) return;
        {
            std::lock_guard lock(self->_lock);
            if (self->_beaconGeneration != generation) return;
        }
        self->OnBeaconTimer();
        self->ScheduleBeacon(generation);
    });
}

void ComServer::OnBeaconTimer() {
    if (!IsOpened()) return;
    ByteArray datagram;
    const std::int32_t size = CreateBeaconData(datagram);
    if (size == 0) return;
    std::lock_guard lock(_lock);
    if (!_udpBeaconSender) return;
    for (const std::string& ip : _beaconList) _udpBeaconSender->Send(ip, datagram, size, nullptr);
}

void ComServer::AddBeaconList(const std::string& ip) {
    std::lock_guard lock(_lock);
    _beaconList.push_back(ip);
}

void ComServer::RemoveBeaconList(const std::string& ip) {
    std::lock_guard lock(_lock);
    auto found = std::find(_beaconList.begin(), _beaconList.end(), ip);
    if (found != _beaconList.end()) _beaconList.erase(found);
}

void ComServer::SendConnectBeacon(const std::string& ip) {
    ByteArray datagram;
    const std::int32_t size = CreateBeaconData(datagram);
    if (size == 0) return;
    std::lock_guard lock(_lock);
    if (_udpBeaconSender) _udpBeaconSender->Send(ip, std::move(datagram), size, nullptr);
}

}  // namespace glimmet

#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "lanlink/connection/ComLinkEnd.h"
#include "lanlink/connection/LinkFrame.h"
#include "lanlink/connection/RsaParameters.h"
#include "lanlink/serializer/AnyValue.h"
#include "lanlink/serializer/ByteArray.h"
#include "lanlink/transport/Task.h"

namespace glimmet {

class AesKeyPair;
class BytePacker;
class ComGlimmetNode;
class ComGroup;
class ComNode;
class IEncrypter;
class RsaDecrypter;
class TCPConnection;
class TCPListener;
class UDPSender;
class UDPTerminal;

// The server end of the LAN link: admits TCP peers, answers their login and key exchange, delivers
// their frames to its channels, sends to one peer or a group, announces itself by beacons and drops
// peers that stop echoing health probes. Hold it by std::shared_ptr.
class ComServer : public ComLinkEnd, public std::enable_shared_from_this<ComServer> {
public:
    using BeaconDataGenerateFunc = std::function<std::optional<std::string>()>;
    using RsaKeyGenerateFunc = std::function<void(RsaParameters& publicKey, RsaParameters& privateKey)>;
    static constexpr std::size_t kDefaultMaxPeers = 256;

    ComServer();
    ~ComServer() override;

    virtual void Dispose();
    virtual ByteArray GenerateHealthToken();
    virtual ByteArray DecryptHealthToken(const ByteArray& bytes);

    // Logs and stays closed when the UDP port or the TCP listener cannot be bound.
    void Open();
    void Close();

    std::int32_t BeaconIntervalMs() const { return _beaconIntervalMs; }
    void SetBeaconIntervalMs(std::int32_t milliseconds);
    // Period of the health timer (500 ms); 0 or less runs no timer, so a test calls HealthCheck itself.
    std::int32_t HealthIntervalMs() const { return _healthIntervalMs; }
    void SetHealthIntervalMs(std::int32_t milliseconds);
    // Admissions beyond this many peers are closed at once.
    std::size_t MaxPeers() const { return _maxPeers; }
    void SetMaxPeers(std::size_t count) { _maxPeers = count; }

    const RsaParameters& RsaPublicKey() const { return _rsaPublicKey; }
    void SetRsaPublicKey(RsaParameters key) { _rsaPublicKey = std::move(key); }
    const RsaParameters& RsaPrivateKey() const { return _rsaPrivateKey; }
    void SetRsaPrivateKey(RsaParameters key) { _rsaPrivateKey = std::move(key); }
    void SetRsaKeyGenerateFunction(RsaKeyGenerateFunc func) { _rsaKeyGenerate = std::move(func); }
    void SetBeaconDataCreateFunction(BeaconDataGenerateFunc func);

    engine::Event<const NodePtr&> OnConnected;
    engine::Event<const NodePtr&> OnDisconnected;

    // Completes with false, sending nothing, until the peer's key exchange is complete.
    template <class T>
    Task<bool> Send(const NodePtr& node, std::int16_t channelId, const T& value) {
        if (!IsNodeConnected(node)) return Task<bool>::FromResult(false);
        return SendInternal(node, channelId, Box(value));
    }
    // To every admitted member of group but exception, in list order, one at a time.
    template <class T>
    Task<bool> Broadcast(const ComGroup& group, std::int16_t channelId, const T& value,
                         const NodePtr& exception = nullptr) {
        return BroadcastInternal(group, channelId, Box(value), exception);
    }
    bool Disconnect(const NodePtr& node);
    NodePtr GetTcpNodeByEndPoint(const asio::ip::tcp::endpoint& endPoint) const;
    NodePtr GetUdpNodeByEndPoint(const asio::ip::udp::endpoint& endPoint) const;
    std::size_t PeerCount() const;

    // Beacons.
    void BeaconStart();
    void BeaconStop();
    void AddBeaconList(const std::string& ip);
    void RemoveBeaconList(const std::string& ip);
    // The beacon datagram's byte count, 0 when the producer gives no text or too long a text.
    std::int32_t CreateBeaconData(ByteArray& datagram);
    void SendConnectBeacon(const std::string& ip);

    // One health pass: a new probe to every peer, then drops those above the lost-count limit.
    void HealthCheck();

private:
    bool IsNodeConnected(const NodePtr& node) const;
    Task<bool> SendInternal(const NodePtr& node, std::int16_t channelId, std::any value);
    Task<bool> BroadcastInternal(const ComGroup& group, std::int16_t channelId, std::any value,
                                 const NodePtr& exception);
    BuiltFrame BuildBuffer(IDataChannel& channel, const std::any& value, const IEncrypter* encrypter);
    void SendFrame(const std::shared_ptr<ComGlimmetNode>& node, QosType qos, BuiltFrame frame,
                   std::function<void(const std::error_code&)> done);
    void ScheduleHealth(std::uint64_t generation);
    // A started listener on port, or nullptr after its log line.
    std::shared_ptr<TCPListener> Listen(std::int32_t port);
    void ScheduleBeacon(std::uint64_t beaconGeneration);
    void OnBeaconTimer();

    void OnConnectedInternal(const std::shared_ptr<TCPConnection>& connection);
    void OnDisconnectedInternal(const std::shared_ptr<TCPConnection>& connection) override;
    void OnTCPReceived(const asio::ip::tcp::endpoint& endPoint, std::int16_t channelId,
                       std::span<const std::uint8_t> data) override;
    bool OnUDPFrame(const asio::ip::udp::endpoint& endPoint, std::int16_t channelId,
                    std::span<const std::uint8_t> payload) override;
    void OnUdpNotify(const asio::ip::udp::endpoint& endPoint, BytePacker& packer);
    void OnLogin(const NodePtr& node, const std::optional<std::string>& name);
    void OnKeyExchange(const NodePtr& node, const AesKeyPair& pair);
    void OnHealthEcho(const NodePtr& node, const std::optional<ByteArray>& bytes);
    std::shared_ptr<ComGlimmetNode> ServerNode(const NodePtr& node) const;

    std::int32_t _beaconIntervalMs = 1000;
    std::int32_t _healthIntervalMs = 500;
    std::size_t _maxPeers = kDefaultMaxPeers;
    RsaParameters _rsaPublicKey;
    RsaParameters _rsaPrivateKey;
    RsaKeyGenerateFunc _rsaKeyGenerate;

    // Under _lock: the maps, every node's handshake and health fields, the beacon fields.
    std::map<std::string, std::shared_ptr<ComGlimmetNode>> _userNodeMap;
    std::map<asio::ip::tcp::endpoint, std::shared_ptr<ComGlimmetNode>> _nodeTcpMap;
    std::map<asio::ip::udp::endpoint, std::shared_ptr<ComGlimmetNode>> _nodeUdpMap;
    std::shared_ptr<UDPTerminal> _udpTerminal;
    std::shared_ptr<TCPListener> _tcpListener;
    std::shared_ptr<RsaDecrypter> _rsaDecrypter;
    std::uint64_t _openGeneration = 0;

    BeaconDataGenerateFunc _beaconDataCreate;
    std::vector<std::string> _beaconList;
    std::unique_ptr<UDPSender> _udpBeaconSender;
    std::uint64_t _beaconGeneration = 0;
};

}  // namespace glimmet

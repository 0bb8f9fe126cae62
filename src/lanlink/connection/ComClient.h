#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "lanlink/connection/IDataChannel.h"
#include "lanlink/connection/ServerDatas.h"
#include "lanlink/serializer/AnyValue.h"
#include "lanlink/serializer/ByteArray.h"
#include "lanlink/transport/ArrayPool.h"
#include "lanlink/transport/IoRuntime.h"
#include "lanlink/transport/Task.h"

namespace glimmet {

class AesKeyPair;
class ComGlimmetNode;
class ComNode;
class RsaEncrypter;
class TCPConnection;
class TCPConnector;
class UDPReceiver;
class UDPTerminal;

// The client end of the LAN link: finds servers by beacons, connects to one, carries out the
// client half of the handshake and health probes, and sends and receives on its channels.
// Public operations and every event run on the main thread. Hold it by std::shared_ptr.
class ComClient : public std::enable_shared_from_this<ComClient> {
public:
    using BeaconAcceptFunc = std::function<bool(const std::string& beaconText)>;
    using ValidateRsaKeyFunc = std::function<bool(const std::string& publicKeyText)>;

    static constexpr std::size_t kMaxFoundServers = 64;

    ComClient();
    virtual ~ComClient();
    ComClient(const ComClient&) = delete;
    ComClient& operator=(const ComClient&) = delete;

    virtual void Dispose();
    // Logs and stays closed when the UDP port cannot be bound.
    virtual void Open();
    virtual void Close();
    // An extension may transform the echoed health token.
    virtual ByteArray EncryptHealthToken(const ByteArray& token);

    bool IsOpened() const { return _isOpened.load(); }
    bool IsConnected() const { return _isConnected.load(); }
    bool IsTcpConnected() const;

    bool AcceptBeacon() const { return _acceptBeacon; }
    void SetAcceptBeacon(bool accept);
    std::string UserName() const;
    void SetUserName(std::string name);
    std::int32_t BeaconPortNumber() const { return _beaconPortNumber; }
    void SetBeaconPortNumber(std::int32_t port);
    std::int32_t ListenPortNumber() const { return _listenPortNumber; }
    void SetListenPortNumber(std::int32_t port);
    std::int32_t SendPortNumber() const { return _sendPortNumber; }
    void SetSendPortNumber(std::int32_t port);
    std::int32_t BufferSize() const { return _bufferSize; }
    void SetBufferSize(std::int32_t size);
    std::int32_t ConnectTimeOutMilliSec() const { return _connectTimeOutMilliSec; }
    void SetConnectTimeOutMilliSec(std::int32_t milliseconds) { _connectTimeOutMilliSec = milliseconds; }
    std::int32_t MaxHealthLostCount() const { return _maxHealthLostCount.load(); }
    void SetMaxHealthLostCount(std::int32_t count) { _maxHealthLostCount = count; }
    // Period of the health passes (500 ms); a value of 0 or less runs no passes. From the next Open.
    std::int32_t HealthIntervalMs() const { return _healthIntervalMs; }
    void SetHealthIntervalMs(std::int32_t milliseconds) { _healthIntervalMs = milliseconds; }

    const std::vector<ServerDatas>& FoundServers() const { return _foundServers; }

    engine::Event<> newServerFound;
    engine::Event<const std::shared_ptr<ComNode>&> OnConnected;
    engine::Event<const std::string&> OnConnectError;
    engine::Event<const std::shared_ptr<ComNode>&> OnDisconnected;

    // Begins an asynchronous connect; false while one is under way, a server node exists or the
    // client is not open.
    bool Connect(const std::string& ip);
    bool Disconnect();
    void ServerChoosed(const ServerDatas& data);

    // A second channel with the same id throws ArgumentException.
    void AddChannel(DataChannelPtr channel);
    void RemoveChannel(const DataChannelPtr& channel);

    // false, sending nothing, until the handshake is complete.
    template <class T>
    Task<bool> Send(std::int16_t channelId, const T& value) {
        if (!IsConnected()) return Task<bool>::FromResult(false);
        return SendInternal(channelId, Box(value));
    }

    void SetBeaconAcceptFunction(BeaconAcceptFunc predicate);
    void SetValidateRsaKeyFunction(ValidateRsaKeyFunc predicate);
    void SetServerName(const std::string& name, const std::string& ip, bool forceDisconnect);
    void RemoveServerFromList(const std::string& ip);
    void ClearAllServersInList();

private:
    Task<bool> SendInternal(std::int16_t channelId, std::any value);
    AesKeyPair GenerateAesKey();
    bool isServerInFoundList(const std::string& ip);
    void ScheduleUdpCheck(std::uint64_t openGeneration);
    void ScheduleHealth(std::uint64_t openGeneration);
    void HealthCheck(std::uint64_t openGeneration);
    void OnConnectedInternal(const std::shared_ptr<TCPConnector>& connector, const std::string& ip,
                             const std::shared_ptr<TCPConnection>& connection);
    void OnDisconnectedInternal(const std::shared_ptr<TCPConnection>& connection);
    void OnPoll(const std::shared_ptr<TCPConnection>& connection, std::function<void(bool)> next);
    void OnTCPReceived(const asio::ip::tcp::endpoint& endPoint, std::int16_t channelId,
                       std::span<const std::uint8_t> data);
    void OnUDPReceived(const asio::ip::udp::endpoint& endPoint, const ByteArray& data, std::int32_t size);
    // false to drop the rest of the datagram.
    bool OnUDPFrame(const asio::ip::udp::endpoint& endPoint, std::int16_t channelId,
                    std::span<const std::uint8_t> payload);
    DataChannelPtr FindChannel(std::int16_t channelId) const;
    void RegisterReservedChannels();

    void OnPublicKey(const std::string& text);
    void OnUdpNotifyAck();
    void OnKeyExchangeAck();
    void OnProbe(const ByteArray& token);

    std::vector<ServerDatas> _foundServers;
    std::atomic<bool> _isOpened{false};
    bool _acceptBeacon = false;
    std::string _userName = "u001";
    std::int32_t _beaconPortNumber = 32000;
    std::int32_t _listenPortNumber = 32002;
    std::int32_t _sendPortNumber = 32001;
    std::int32_t _bufferSize = 8192;
    std::int32_t _udpCheckIntervalMs = 100;
    std::int32_t _connectTimeOutMilliSec = 1000;
    BeaconAcceptFunc _beaconAccept;
    ValidateRsaKeyFunc _validateRsaKey;

    // Guards everything below that the workers (sends, polls, timers) also touch.
    mutable std::recursive_mutex _lock;
    std::map<std::int16_t, DataChannelPtr> _dataChannelMap;
    std::shared_ptr<ComGlimmetNode> _serverNode;
    std::shared_ptr<TCPConnector> _tcpConnector;
    std::shared_ptr<UDPTerminal> _udpTerminal;
    std::unique_ptr<UDPReceiver> _udpBeaconReceiver;
    std::shared_ptr<RsaEncrypter> _rsaEncrypter;
    bool _udpAck = true;
    bool _keySent = false;
    bool _isConnecting = false;
    bool _isDisconnecting = false;
    std::uint64_t _openGeneration = 0;

    std::int32_t _healthIntervalMs = 500;
    std::atomic<std::int32_t> _healthLostCount{0};
    std::atomic<std::int32_t> _maxHealthLostCount{5};
    std::atomic<bool> _isConnected{false};
    std::shared_ptr<ArrayPool<std::uint8_t>> _arrayPool;
    // Sends of one end are built and handed to the sockets in the order they were issued, so a
    // handshake reply never overtakes the one before it.
    IoRuntime::Strand _sendStrand = IoRuntime::MakeStrand();
};

}  // namespace glimmet

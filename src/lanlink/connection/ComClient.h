#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "lanlink/connection/ComLinkEnd.h"
#include "lanlink/connection/ServerDatas.h"
#include "lanlink/serializer/AnyValue.h"
#include "lanlink/serializer/ByteArray.h"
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
class ComClient : public ComLinkEnd, public std::enable_shared_from_this<ComClient> {
public:
    using BeaconAcceptFunc = std::function<bool(const std::string& beaconText)>;
    using ValidateRsaKeyFunc = std::function<bool(const std::string& publicKeyText)>;

    static constexpr std::size_t kMaxFoundServers = 64;

    ComClient();
    ~ComClient() override;

    virtual void Dispose();
    // Logs and stays closed when the UDP port cannot be bound.
    virtual void Open();
    virtual void Close();
    // An extension may transform the echoed health token.
    virtual ByteArray EncryptHealthToken(const ByteArray& token);

    bool IsConnected() const { return _isConnected.load(); }
    bool IsTcpConnected() const;

    bool AcceptBeacon() const { return _acceptBeacon; }
    void SetAcceptBeacon(bool accept);
    // The port beacons are heard on while accepted: the beacon port, or a port the system chose
    // when that is 0; 0 otherwise.
    std::int32_t BeaconBoundPortNumber() const;
    std::string UserName() const;
    void SetUserName(std::string name);
    std::int32_t ConnectTimeOutMilliSec() const { return _connectTimeOutMilliSec; }
    void SetConnectTimeOutMilliSec(std::int32_t milliseconds) { _connectTimeOutMilliSec = milliseconds; }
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
    void OnDisconnectedInternal(const std::shared_ptr<TCPConnection>& connection) override;
    void OnTCPReceived(const asio::ip::tcp::endpoint& endPoint, std::int16_t channelId,
                       std::span<const std::uint8_t> data) override;
    bool OnUDPFrame(const asio::ip::udp::endpoint& endPoint, std::int16_t channelId,
                    std::span<const std::uint8_t> payload) override;

    void OnPublicKey(const std::string& text);
    void OnUdpNotifyAck();
    void OnKeyExchangeAck();
    void OnProbe(const ByteArray& token);

    std::vector<ServerDatas> _foundServers;
    bool _acceptBeacon = false;
    std::string _userName = "u001";
    std::int32_t _udpCheckIntervalMs = 100;
    std::int32_t _connectTimeOutMilliSec = 1000;
    BeaconAcceptFunc _beaconAccept;
    ValidateRsaKeyFunc _validateRsaKey;

    // Under _lock: everything below that the workers (sends, polls, timers) also touch.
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
    std::atomic<bool> _isConnected{false};
};

}  // namespace glimmet

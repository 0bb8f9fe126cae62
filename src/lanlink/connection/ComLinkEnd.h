#pragma once

#include <asio/ip/tcp.hpp>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "lanlink/connection/ChannelOptions.h"
#include "lanlink/connection/ComEnd.h"
#include "lanlink/connection/LinkFrame.h"

namespace glimmet {

class AesKeyPair;
class IEncrypter;
class TCPConnection;
class UDPTerminal;

// What the client and the server end share as the two sides of the link protocol: the beacon port,
// the health limit, the reserved channels, the frame margin, and the TCP receive loop that reads
// whole frames and hands each to the main thread.
class ComLinkEnd : public ComEnd {
public:
    // A write while the end is open is ignored.
    std::int32_t BeaconPortNumber() const { return _beaconPortNumber; }
    void SetBeaconPortNumber(std::int32_t port);
    // The port the open end's UDP socket (and a server's listener) is bound to: the listen port, or
    // a port the system chose when that is 0; 0 while closed.
    std::int32_t BoundPortNumber() const { return _boundPortNumber.load(); }
    std::int32_t MaxHealthLostCount() const { return _maxHealthLostCount.load(); }
    void SetMaxHealthLostCount(std::int32_t count) { _maxHealthLostCount = count; }

protected:
    static constexpr std::int16_t kBeacon = ToChannelId(PreservedChannelId::Beacon);
    static constexpr std::int16_t kLogin = ToChannelId(PreservedChannelId::Login);
    static constexpr std::int16_t kHealth = ToChannelId(PreservedChannelId::Health);
    static constexpr std::int16_t kUdpNotify = ToChannelId(PreservedChannelId::UdpNotify);
    static constexpr std::int16_t kUdpNotifyAck = ToChannelId(PreservedChannelId::UdpNotifyAck);
    static constexpr std::int16_t kKeyExchange = ToChannelId(PreservedChannelId::KeyExchange);
    static constexpr std::int16_t kKeyExchangeAck = ToChannelId(PreservedChannelId::KeyExchangeAck);

    // This end's handlers of the reserved channels; one left empty ignores what arrives.
    struct ReservedHandlers {
        std::function<void(const NodePtr&, const std::optional<std::string>&)> login;
        std::function<void(const NodePtr&, const std::optional<ByteArray>&)> health;
        std::function<void(const NodePtr&, const std::int32_t&)> udpNotifyAck;
        std::function<void(const NodePtr&, const AesKeyPair&)> keyExchange;
        std::function<void(const NodePtr&, const std::int32_t&)> keyExchangeAck;
    };

    ComLinkEnd(const char* role, std::int32_t listenPort, std::int32_t sendPort, std::int32_t bufferSize);

    // Registers channels -2 to -7 as the link protocol defines them.
    void RegisterReservedChannels(ReservedHandlers handlers);

    // The UDP end point on port (0: one the system chooses), whose frames reach OnUDPFrame; nullptr
    // after a log line when the port cannot be bound.
    std::shared_ptr<UDPTerminal> OpenUdpTerminal(std::weak_ptr<ComEnd> end, std::int32_t port);

    // A frame in a buffer of the channel's estimate plus 6 bytes, 4 more when it compresses or
    // encrypts.
    BuiltFrame BuildFrame(IDataChannel& channel, const std::any& value, const IEncrypter* encrypter);

    // Binds connection's disconnect report to OnDisconnectedInternal and its poll step to the frame
    // reader, which ends the connection at a frame it cannot read whole or whose length is out of
    // bounds. Both hold the end weakly.
    static void Attach(std::weak_ptr<ComLinkEnd> end, const std::shared_ptr<TCPConnection>& connection);
    virtual void OnDisconnectedInternal(const std::shared_ptr<TCPConnection>& connection) = 0;
    // On the main thread, unless the connection was cancelled meanwhile; endPoint is the socket's
    // remote end point as the connection reports it.
    virtual void OnTCPReceived(const asio::ip::tcp::endpoint& endPoint, std::int16_t channelId,
                               std::span<const std::uint8_t> data) = 0;

    // One frame of a datagram, in the datagram's order; false drops the rest of the datagram.
    virtual bool OnUDPFrame(const asio::ip::udp::endpoint& endPoint, std::int16_t channelId,
                            std::span<const std::uint8_t> payload) = 0;

    std::int32_t _beaconPortNumber = 32000;
    std::atomic<std::int32_t> _boundPortNumber{0};
    std::atomic<std::int32_t> _maxHealthLostCount{5};

private:
    void OnDatagram(const asio::ip::udp::endpoint& endPoint, std::span<const std::uint8_t> datagram) final;
    static void ReadFrame(std::weak_ptr<ComLinkEnd> end, const std::shared_ptr<TCPConnection>& connection,
                          std::function<void(bool)> next);
};

}  // namespace glimmet

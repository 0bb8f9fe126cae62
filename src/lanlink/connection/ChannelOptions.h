#pragma once

#include <cstdint>

namespace glimmet {

// How the ends carry a channel's frames: a UDP datagram, or the TCP connection.
enum class QosType : std::int32_t { Unreliable = 0, Reliable = 1 };

enum class Compression : std::int32_t { None = 0, LZ4 = 1 };

// Which cipher the ends hand the channel.
enum class Encryption : std::int32_t { None = 0, Aes = 1, Rsa = 2 };

// Sequre: taken only from the known peer, which the handler is told; Speedy: from any sender.
enum class CheckMode : std::int32_t { Sequre = 0, Speedy = 1 };

// Channel ids of the link protocol; application channels use ids from 0 up.
enum class PreservedChannelId : std::int16_t {
    Beacon = -1,
    Login = -2,
    Health = -3,
    UdpNotify = -4,
    UdpNotifyAck = -5,
    KeyExchange = -6,
    KeyExchangeAck = -7,
};

constexpr std::int16_t ToChannelId(PreservedChannelId id) { return static_cast<std::int16_t>(id); }

}  // namespace glimmet

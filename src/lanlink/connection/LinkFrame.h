#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <span>

#include "lanlink/serializer/ByteArray.h"
#include "lanlink/transport/ArrayPool.h"

namespace glimmet {

class BytePacker;
class IDataChannel;
class IEncrypter;

// One built frame: buffer[0, size) goes on the wire; a rented buffer goes back to its pool.
struct BuiltFrame {
    ByteArray buffer;
    std::int32_t size = 0;
    bool rented = false;
};

// The connection frame: int16 payload length, int16 channel id, payload; all big-endian.
class LinkFrame {
public:
    static constexpr std::int32_t kHeaderSize = 4;
    static constexpr std::int32_t kMaxPayloadLength = 32767;

    static std::int16_t ReadInt16(const std::uint8_t* bytes) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]));
    }
    static void WriteInt16(std::uint8_t* bytes, std::int16_t value) {
        bytes[0] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8);
        bytes[1] = static_cast<std::uint8_t>(value);
    }

    // Whether a TCP frame of this declared length can be read into the receive buffer.
    static bool IsAcceptableTcpLength(std::int32_t length, std::int32_t receiveBufferSize) {
        return length > 0 && length <= receiveBufferSize;
    }

    // Walks the frames of one datagram from its start; a frame that does not fit (cut header,
    // negative length, payload past the end) ends the walk. visitor returns false to stop.
    using FrameVisitor = std::function<bool(std::int16_t channelId, std::span<const std::uint8_t> payload)>;
    static void ForEachDatagramFrame(std::span<const std::uint8_t> datagram, const FrameVisitor& visitor);

    // Writes a frame into a buffer of the channel's estimate + margin bytes, rented from pool when
    // it has one that large. Throws InvalidOperationException for a payload of 0 or more than
    // 32767 bytes, which the length field cannot carry.
    static BuiltFrame Build(ArrayPool<std::uint8_t>& pool, IDataChannel& channel, const std::any& value,
                            const IEncrypter* encrypter, std::int32_t margin);

    // The steps shared by every frame that starts with the int16 payload length (this one and the
    // terminal's): a buffer of capacity bytes as Build takes it, a placeholder length, the channel
    // id in the frame's own form, the payload, then the true length. Checks only the length.
    using ChannelIdWriter = void (*)(BytePacker& packer, std::int16_t channelId);
    static BuiltFrame BuildWith(ArrayPool<std::uint8_t>& pool, std::int64_t capacity, ChannelIdWriter writeChannelId,
                                IDataChannel& channel, const std::any& value, const IEncrypter* encrypter);
};

}  // namespace glimmet

#include "lanlink/connection/LinkFrame.h"

#include <string>

#include "lanlink/connection/IDataChannel.h"
#include "lanlink/serializer/BytePacker.h"
#include "lanlink/serializer/Exceptions.h"

namespace glimmet {

void LinkFrame::ForEachDatagramFrame(std::span<const std::uint8_t> datagram, const FrameVisitor& visitor) {
    std::size_t offset = 0;
    while (datagram.size() - offset >= static_cast<std::size_t>(kHeaderSize)) {
        const std::int16_t length = ReadInt16(datagram.data() + offset);
        const std::int16_t channelId = ReadInt16(datagram.data() + offset + 2);
        const std::size_t payloadStart = offset + kHeaderSize;
        if (length < 0 || static_cast<std::size_t>(length) > datagram.size() - payloadStart) return;
        if (!visitor(channelId, datagram.subspan(payloadStart, static_cast<std::size_t>(length)))) return;
        offset = payloadStart + static_cast<std::size_t>(length);
    }
}

BuiltFrame LinkFrame::Build(ArrayPool<std::uint8_t>& pool, IDataChannel& channel, const std::any& value,
                            const IEncrypter* encrypter, std::int32_t margin) {
    const std::int64_t wanted = static_cast<std::int64_t>(channel.GetDataSize(value)) + margin;
    if (wanted > kHeaderSize + kMaxPayloadLength + 64 + margin || wanted < kHeaderSize) {
        throw InvalidOperationException("Frame payload of " + std::to_string(wanted) +
                                        " bytes does not fit the length field.");
    }
    BuiltFrame frame;
    if (auto rented = pool.Rent(static_cast<std::int32_t>(wanted))) {
        frame.buffer = std::move(*rented);
        frame.rented = true;
    } else {
        frame.buffer.assign(static_cast<std::size_t>(wanted), 0);
    }
    BytePacker packer(frame.buffer);
    packer.Write(std::int16_t{0});
    packer.Write(channel.ChannelID());
    try {
        channel.ToStream(value, packer, encrypter);
    } catch (...) {
        if (frame.rented) pool.Return(std::move(frame.buffer));
        throw;
    }
    const std::int32_t length = packer.Position() - kHeaderSize;
    if (length <= 0 || length > kMaxPayloadLength) {
        if (frame.rented) pool.Return(std::move(frame.buffer));
        throw InvalidOperationException("Frame payload of " + std::to_string(length) +
                                        " bytes does not fit the length field.");
    }
    WriteInt16(frame.buffer.data(), static_cast<std::int16_t>(length));
    frame.size = packer.Position();
    return frame;
}

}  // namespace glimmet

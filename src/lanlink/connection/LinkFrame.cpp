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
    return BuildWith(
        pool, wanted, [](BytePacker& packer, std::int16_t channelId) { packer.Write(channelId); }, channel, value,
        encrypter);
}

BuiltFrame LinkFrame::BuildWith(ArrayPool<std::uint8_t>& pool, std::int64_t capacity, ChannelIdWriter writeChannelId,
                                IDataChannel& channel, const std::any& value, const IEncrypter* encrypter) {
    BuiltFrame frame;
    if (auto rented = pool.Rent(static_cast<std::int32_t>(capacity))) {
        frame.buffer = std::move(*rented);
        frame.rented = true;
    } else {
        frame.buffer.assign(static_cast<std::size_t>(capacity), 0);
    }
    BytePacker packer(frame.buffer);
    packer.Write(std::int16_t{0});
    writeChannelId(packer, channel.ChannelID());
    const std::int32_t payloadStart = packer.Position();
    try {
        channel.ToStream(value, packer, encrypter);
    } catch (...) {
        if (frame.rented) pool.Return(std::move(frame.buffer));
        throw;
    }
    const std::int32_t length = packer.Position() - payloadStart;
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

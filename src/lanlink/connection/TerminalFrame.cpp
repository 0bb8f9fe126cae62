#include "lanlink/connection/TerminalFrame.h"

#include <string>

#include "lanlink/connection/IDataChannel.h"
#include "lanlink/serializer/BytePacker.h"
#include "lanlink/serializer/Exceptions.h"
#include "lanlink/serializer/VarintBitConverter.h"

namespace glimmet {

void TerminalFrame::ForEachDatagramFrame(std::span<const std::uint8_t> datagram, const FrameVisitor& visitor) {
    BytePacker packer(datagram);
    while (packer.Remaining() > 0) {
        std::int16_t length = 0;
        std::int16_t channelId = 0;
        try {
            length = packer.ReadShort();
            std::int32_t idSize = 0;
            channelId = VarintBitConverter::ToShort(packer, idSize);
        } catch (const GlimmetException&) {
            return;
        }
        if (length < 0 || length > packer.Remaining()) return;
        const auto payloadStart = static_cast<std::size_t>(packer.Position());
        if (!visitor(channelId, datagram.subspan(payloadStart, static_cast<std::size_t>(length)))) return;
        packer.SetPosition(packer.Position() + length);
    }
}

BuiltFrame TerminalFrame::Build(ArrayPool<std::uint8_t>& pool, IDataChannel& channel, const std::any& value) {
    const std::int32_t margin = channel.Compression() == Compression::LZ4 ? 10 : 6;
    const std::int64_t wanted = static_cast<std::int64_t>(channel.GetDataSize(value)) + margin;
    if (wanted > LinkFrame::kMaxPayloadLength + 2 + kMaxChannelIdBytes + margin) {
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
    std::int32_t idSize = 0;
    VarintBitConverter::SerializeShort(channel.ChannelID(), packer, idSize);
    const std::int32_t payloadStart = packer.Position();
    try {
        channel.ToStream(value, packer, nullptr);
    } catch (...) {
        if (frame.rented) pool.Return(std::move(frame.buffer));
        throw;
    }
    const std::int32_t length = packer.Position() - payloadStart;
    if (length <= 0 || length > LinkFrame::kMaxPayloadLength) {
        if (frame.rented) pool.Return(std::move(frame.buffer));
        throw InvalidOperationException("Frame payload of " + std::to_string(length) +
                                        " bytes does not fit the length field.");
    }
    LinkFrame::WriteInt16(frame.buffer.data(), static_cast<std::int16_t>(length));
    frame.size = packer.Position();
    return frame;
}

}  // namespace glimmet

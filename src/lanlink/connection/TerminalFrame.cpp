/*
 * Reads and writes the terminal's frames, several of which may follow one another in a datagram.
 * Reading passes each payload to the visitor as a view into the datagram, without copying; writing
 * leaves the layout to LinkFrame and supplies only the channel id's encoding.
 */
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
            // A cut or malformed header ends the walk quietly; frames already visited stand.
            return;
        }
        // The length counts the payload alone. With length 5 and a one-byte id, the payload starts
        // at offset 3 and the next frame at 8.
        if (length < 0 || length > packer.Remaining()) return;
        const auto payloadStart = static_cast<std::size_t>(packer.Position());
        if (!visitor(channelId, datagram.subspan(payloadStart, static_cast<std::size_t>(length)))) return;
        packer.SetPosition(packer.Position() + length);
    }
}

BuiltFrame TerminalFrame::Build(ArrayPool<std::uint8_t>& pool, IDataChannel& channel, const std::any& value) {
    const std::int32_t margin = channel.Compression() == Compression::LZ4 ? 10 : 6;
    // Added in 64 bits, so a size near the int32 limit cannot wrap past the check below.
    const std::int64_t wanted = static_cast<std::int64_t>(channel.GetDataSize(value)) + margin;
    if (wanted > LinkFrame::kMaxPayloadLength + 2 + kMaxChannelIdBytes + margin) {
        throw InvalidOperationException("Frame payload of " + std::to_string(wanted) +
                                        " bytes does not fit the length field.");
    }
    return LinkFrame::BuildWith(
        pool, wanted,
        [](BytePacker& packer, std::int16_t channelId) {
            std::int32_t idSize = 0;
            VarintBitConverter::SerializeShort(channelId, packer, idSize);
        },
        channel, value, nullptr);
}

}  // namespace glimmet

#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <span>

#include "lanlink/connection/LinkFrame.h"

namespace glimmet {

// The connectionless terminal's frame: int16 payload length (big-endian), the channel id as a
// zigzag LEB128 varint of 1 to 3 bytes, then the payload.
class TerminalFrame {
public:
    static constexpr std::int32_t kMaxChannelIdBytes = 3;

    // Ends the walk at a negative length, a channel id that is cut or longer than 3 bytes, or a
    // payload past the end. visitor returns false to stop.
    using FrameVisitor = LinkFrame::FrameVisitor;
    static void ForEachDatagramFrame(std::span<const std::uint8_t> datagram, const FrameVisitor& visitor);

    static BuiltFrame Build(ArrayPool<std::uint8_t>& pool, IDataChannel& channel, const std::any& value);
};

}  // namespace glimmet

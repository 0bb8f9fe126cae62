// Frame readers of the LAN link: the connection frame walk of a datagram, the TCP length rule and
// the connectionless terminal's frame walk, each followed by a decode of every payload.
#include <cstddef>
#include <cstdint>
#include <span>

#include "lanlink/connection/DataChannel.h"
#include "lanlink/connection/LinkFrame.h"
#include "lanlink/connection/TerminalFrame.h"
#include "lanlink/serializer/Exceptions.h"

namespace {
glimmet::DataChannel<std::string>& TextChannel() {
    static glimmet::DataChannel<std::string> channel(0, glimmet::QosType::Unreliable, glimmet::Compression::LZ4,
                                                     glimmet::Encryption::None, nullptr);
    return channel;
}

bool Decode(std::int16_t, std::span<const std::uint8_t> payload) {
    glimmet::BytePacker packer(payload);
    try {
        TextChannel().FromStream(packer, nullptr);
    } catch (const glimmet::GlimmetException&) {
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    glimmet::LinkFrame::ForEachDatagramFrame(input, Decode);
    glimmet::TerminalFrame::ForEachDatagramFrame(input, Decode);
    if (size >= 4) {
        const std::int32_t length = glimmet::LinkFrame::ReadInt16(data);
        if (glimmet::LinkFrame::IsAcceptableTcpLength(length, 8192) && static_cast<std::size_t>(length) <= size - 4) {
            Decode(glimmet::LinkFrame::ReadInt16(data + 2), input.subspan(4, static_cast<std::size_t>(length)));
        }
    }
    return 0;
}

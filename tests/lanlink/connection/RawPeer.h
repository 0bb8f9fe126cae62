/*
 * Puts link frames together byte by byte and drives one TCP socket by hand, so that a test can
 * send input the library would not build itself and see the exact replies. The Put helpers append
 * big-endian integers, Frame adds the header, and the peer sends the result and reads frames back.
 * Reads are non-blocking and go through PumpUntil, because the end under test may need its
 * dispatcher reports run on this same thread before it answers.
 */
#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lanlink/connection/LoopbackSupport.h"

namespace glimmet::testing {

using Bytes = std::vector<std::uint8_t>;

// The high byte goes first, and negative values go out as two's complement: -2 becomes FF FE.
inline void PutInt16(Bytes& out, std::int16_t value) {
    out.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

inline void PutInt32(Bytes& out, std::int32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
}

// The same form a DataChannel of strings gives its text without compression or encryption: a
// four-byte count, then the characters.
inline Bytes TextPayload(const std::string& text) {
    Bytes out;
    PutInt32(out, static_cast<std::int32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

// A frame with any declared length, for feeding hostile input.
inline Bytes Frame(std::int16_t channelId, const Bytes& payload, std::optional<std::int16_t> declared = {}) {
    Bytes out;
    // Without a declared length the payload should stay within 32767 bytes, since the size is
    // narrowed to a signed 16-bit value.
    PutInt16(out, declared.value_or(static_cast<std::int16_t>(payload.size())));
    PutInt16(out, channelId);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// A hand-driven TCP peer on 127.0.0.1 that speaks raw frames; reads pump the dispatcher meanwhile.
class RawTcpPeer {
public:
    // Connects at once and throws on failure, so the other end must already be listening.
    explicit RawTcpPeer(std::uint16_t port) : _socket(_context) {
        _socket.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    }
    // Takes over a connected socket, for instance an accepted one. That socket still belongs to
    // the io_context it was made with, which must outlive this peer.
    explicit RawTcpPeer(asio::ip::tcp::socket socket) : _socket(std::move(socket)) {}

    void Send(const Bytes& bytes) { asio::write(_socket, asio::buffer(bytes)); }

    // One whole frame (channel id, payload) or nullopt at the end of the stream or the deadline.
    std::optional<std::pair<std::int16_t, Bytes>> ReadFrame() {
        Bytes header(4);
        if (!ReadExactly(header)) return std::nullopt;
        const auto length = static_cast<std::int16_t>((header[0] << 8) | header[1]);
        const auto channel = static_cast<std::int16_t>((header[2] << 8) | header[3]);
        // A negative length is read as an empty payload; converted directly to size_t it would ask
        // for an enormous buffer.
        Bytes payload(static_cast<std::size_t>(length < 0 ? 0 : length));
        if (!ReadExactly(payload)) return std::nullopt;
        return std::make_pair(channel, payload);
    }

    // Frames until one on channelId arrives.
    std::optional<Bytes> ReadUntil(std::int16_t channelId) {
        // Frames on other channels are dropped. The bound of 16 keeps a peer that goes on sending
        // something else from holding the test forever.
        for (int i = 0; i < 16; ++i) {
            auto frame = ReadFrame();
            if (!frame) return std::nullopt;
            if (frame->first == channelId) return frame->second;
        }
        return std::nullopt;
    }

    // True once the other end has closed the stream.
    bool WaitForClose() {
        return PumpUntil([this] {
            std::error_code error;
            _socket.non_blocking(true);
            std::uint8_t byte = 0;
            // Any data still ahead of the close is read and thrown away, one byte per turn, so
            // frames cannot be read after this call.
            _socket.read_some(asio::buffer(&byte, 1), error);
            return error == asio::error::eof || error == asio::error::connection_reset;
        });
    }

    asio::ip::tcp::socket& Socket() { return _socket; }

private:
    bool ReadExactly(Bytes& into) {
        std::size_t done = 0;
        _socket.non_blocking(true);
        const bool complete = PumpUntil([&] {
            while (done < into.size()) {
                std::error_code error;
                const std::size_t n = _socket.read_some(asio::buffer(into.data() + done, into.size() - done), error);
                // Returning false hands control back to the pump, which drains the dispatcher
                // before the next try.
                if (error == asio::error::would_block) return false;
                // An error ends the waiting early; the count compared at the end then turns it
                // into a failure. An empty buffer succeeds without touching the socket.
                if (error) return true;
                done += n;
            }
            return true;
        });
        return complete && done == into.size();
    }

    // Declared before the socket, so it is built first and destroyed last, as the socket requires.
    asio::io_context _context;
    asio::ip::tcp::socket _socket;
};

}  // namespace glimmet::testing

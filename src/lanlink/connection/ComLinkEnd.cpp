/*
 * Runs the receive side shared by client and server. Attach gives a connection its poll step; each
 * poll reads one header, then its payload, copies the payload and posts it to the main thread,
 * where OnTCPReceived gets it. Calling next(true) asks for the following frame and next(false)
 * ends the loop. Datagrams take a shorter path, straight from OnDatagram to OnUDPFrame. The
 * pending callbacks hold the end weakly and lock it only while they use it.
 */
#include "lanlink/connection/ComLinkEnd.h"

#include <algorithm>
#include <exception>

#include "lanlink/connection/AesKeyPair.h"
#include "lanlink/connection/DataChannel.h"
#include "lanlink/transport/Global.h"
#include "lanlink/transport/TCPConnection.h"
#include "lanlink/transport/UDPTerminal.h"

namespace glimmet {

ComLinkEnd::ComLinkEnd(const char* role, std::int32_t listenPort, std::int32_t sendPort, std::int32_t bufferSize)
    : ComEnd(role, listenPort, sendPort, bufferSize) {}

void ComLinkEnd::SetBeaconPortNumber(std::int32_t port) {
    if (!IsOpened()) _beaconPortNumber = port;
}

// Assigning by id replaces an entry that is already there, where AddChannel would throw, so
// registering again installs the new handlers.
void ComLinkEnd::RegisterReservedChannels(ReservedHandlers handlers) {
    using Text = std::optional<std::string>;
    _dataChannelMap[kLogin] = std::make_shared<DataChannel<Text>>(kLogin, QosType::Reliable, Compression::None,
                                                                  Encryption::None, std::move(handlers.login));
    _dataChannelMap[kHealth] = std::make_shared<DataChannel<std::optional<ByteArray>>>(
        kHealth, QosType::Unreliable, Compression::None, Encryption::None, std::move(handlers.health));
    _dataChannelMap[kUdpNotify] = std::make_shared<DataChannel<Text>>(kUdpNotify, QosType::Unreliable,
                                                                      Compression::None, Encryption::None, nullptr);
    _dataChannelMap[kUdpNotifyAck] = std::make_shared<DataChannel<std::int32_t>>(
        kUdpNotifyAck, QosType::Reliable, Compression::None, Encryption::None, std::move(handlers.udpNotifyAck));
    // The one reserved channel that encrypts: it carries the AES key pair under RSA, so building
    // its frame depends on the encrypter passed to BuildFrame.
    _dataChannelMap[kKeyExchange] = std::make_shared<DataChannel<AesKeyPair>>(
        kKeyExchange, QosType::Reliable, Compression::None, Encryption::Rsa, std::move(handlers.keyExchange));
    _dataChannelMap[kKeyExchangeAck] = std::make_shared<DataChannel<std::int32_t>>(
        kKeyExchangeAck, QosType::Reliable, Compression::None, Encryption::None, std::move(handlers.keyExchangeAck));
}

std::shared_ptr<UDPTerminal> ComLinkEnd::OpenUdpTerminal(std::weak_ptr<ComEnd> end, std::int32_t port) {
    std::shared_ptr<UDPTerminal> udp;
    try {
        udp = std::make_shared<UDPTerminal>(port, _bufferSize);
    } catch (const std::exception& e) {
        Warn("cannot open the UDP port " + std::to_string(port) + ": " + e.what());
        return nullptr;
    }
    udp->SetOnReceive(ReceiveInto(std::move(end)));
    return udp;
}

BuiltFrame ComLinkEnd::BuildFrame(IDataChannel& channel, const std::any& value, const IEncrypter* encrypter) {
    // Either option alone selects the larger margin: the key exchange channel has no compression
    // but uses RSA, so it gets 10, while the login channel has neither and gets 6.
    const bool wrapped = channel.Compression() != Compression::None || channel.Encryption() != Encryption::None;
    return LinkFrame::Build(*_arrayPool, channel, value, encrypter, wrapped ? 10 : 6);
}

void ComLinkEnd::OnDatagram(const asio::ip::udp::endpoint& endPoint, std::span<const std::uint8_t> datagram) {
    LinkFrame::ForEachDatagramFrame(datagram, [&](std::int16_t channelId, std::span<const std::uint8_t> payload) {
        return OnUDPFrame(endPoint, channelId, payload);
    });
}

void ComLinkEnd::Attach(std::weak_ptr<ComLinkEnd> end, const std::shared_ptr<TCPConnection>& connection) {
    connection->SetOnDisconnected([end](const std::shared_ptr<TCPConnection>& closed) {
        if (auto self = end.lock()) self->OnDisconnectedInternal(closed);
    });
    connection->SetOnPoll([end](const std::shared_ptr<TCPConnection>& polled, std::function<void(bool)> next) {
        // An early exit that saves a read; the end can still go away during the reads, so
        // ReadFrame locks it again afterwards.
        if (end.expired()) return next(false);
        ReadFrame(end, polled, std::move(next));
    });
}

void ComLinkEnd::ReadFrame(std::weak_ptr<ComLinkEnd> end, const std::shared_ptr<TCPConnection>& connection,
                           std::function<void(bool)> next) {
    connection->ReadAsync(LinkFrame::kHeaderSize, [end, connection, next](const std::error_code& error,
                                                                          std::int32_t read) {
        if (error || read != LinkFrame::kHeaderSize) return next(false);
        const ByteArray& buffer = connection->ReceiveBuffer();
        // The header holds the length at offset 0 and the channel id at offset 2. Both are copied
        // out now because the payload read overwrites the same buffer from its start.
        const std::int32_t length = LinkFrame::ReadInt16(buffer.data());
        const std::int16_t channelId = LinkFrame::ReadInt16(buffer.data() + 2);
        // Must come before the second read: length sets how much is read into the receive buffer
        // and how large the copy is, hence the bound by the buffer's size.
        if (!LinkFrame::IsAcceptableTcpLength(length, static_cast<std::int32_t>(buffer.size()))) {
            if (auto self = end.lock()) {
                self->Warn("closing the connection of " + connection->IP() + " after a frame length of " +
                           std::to_string(length));
            }
            return next(false);
        }
        connection->ReadAsync(length, [end, connection, next, length, channelId](const std::error_code& readError,
                                                                                 std::int32_t payloadRead) {
            auto self = end.lock();
            if (!self || readError || payloadRead != length || connection->IsCancelled()) return next(false);
            // The receive buffer is reused by the next read, so the payload travels in a pooled copy.
            auto pool = self->_arrayPool;
            // Rent may give nothing, in which case a plain buffer is allocated; isRent remembers
            // which, so that only rented buffers return to the pool.
            std::optional<ByteArray> rented = pool->Rent(length);
            const bool isRent = rented.has_value();
            ByteArray payload = isRent ? std::move(*rented) : ByteArray(static_cast<std::size_t>(length));
            std::copy_n(connection->ReceiveBuffer().begin(), length, payload.begin());
            const asio::ip::tcp::endpoint endPoint = connection->EndPoint();
            Global::Post([end, connection, endPoint, channelId, length, isRent, pool,
                          payload = std::move(payload)]() mutable {
                // The destructor returns the buffer on every way out: the early return, the normal
                // end and an exception from OnTCPReceived. The pool is captured on its own because
                // the end may be gone by then.
                struct GiveBack {
                    ArrayPool<std::uint8_t>& pool;
                    ByteArray& payload;
                    bool isRent;
                    ~GiveBack() {
                        if (isRent) pool.Return(std::move(payload));
                    }
                } giveBack{*pool, payload, isRent};
                auto owner = end.lock();
                // Checked again because the end or the connection may have closed while this work
                // waited in the main thread's queue.
                if (!owner || connection->IsCancelled()) return;
                // The span covers length bytes whatever the buffer's size, and is valid only
                // during the call, since the buffer is given back afterwards.
                owner->OnTCPReceived(endPoint, channelId,
                                     std::span<const std::uint8_t>(payload.data(), static_cast<std::size_t>(length)));
            });
            // Called only after the copy is made, but without waiting for the main thread to
            // handle the frame.
            next(true);
        });
    });
}

}  // namespace glimmet

#pragma once

#include <asio/ip/udp.hpp>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "lanlink/connection/IDataChannel.h"
#include "lanlink/serializer/AnyValue.h"
#include "lanlink/serializer/ByteArray.h"
#include "lanlink/transport/ArrayPool.h"
#include "lanlink/transport/IoRuntime.h"
#include "lanlink/transport/Task.h"

namespace glimmet {

class ComNode;
class UDPReceiver;
class UDPSender;

// A UDP-only peer without login, keys or health: sends typed values to any address at one port and
// receives on its own, taking Sequre channels only from addresses on its accept list.
// Hold it by std::shared_ptr.
class ComTerminal : public std::enable_shared_from_this<ComTerminal> {
public:
    using NodePtr = std::shared_ptr<ComNode>;

    ComTerminal();
    virtual ~ComTerminal();
    ComTerminal(const ComTerminal&) = delete;
    ComTerminal& operator=(const ComTerminal&) = delete;

    virtual void Dispose() { Close(); }
    // Logs and stays closed when the listen port cannot be bound.
    virtual void Open();
    virtual void Close();
    bool IsOpened() const { return _isOpened.load(); }

    std::int32_t ListenPortNumber() const { return _listenPortNumber; }
    void SetListenPortNumber(std::int32_t port);
    std::int32_t SendPortNumber() const { return _sendPortNumber; }
    void SetSendPortNumber(std::int32_t port);
    std::int32_t BufferSize() const { return _bufferSize; }
    void SetBufferSize(std::int32_t size);

    // Throws FormatException for a text that is no IP address, ArgumentException for one listed.
    void AddAcceptList(const std::string& ip);
    void RemoveAcceptList(const std::string& ip);
    // Throws ArgumentException "Qos type is not valid." for a channel that is not Unreliable.
    void AddChannel(DataChannelPtr channel);
    void RemoveChannel(const DataChannelPtr& channel);

    // Only node's Ip is used. Completes with false when the send port is 0 or the channel unknown.
    template <class T>
    Task<bool> Send(const NodePtr& node, std::int16_t channelId, const T& value) {
        return SendInternal(node, channelId, Box(value));
    }

private:
    Task<bool> SendInternal(const NodePtr& node, std::int16_t channelId, std::any value);
    void OnUDPReceived(const asio::ip::udp::endpoint& endPoint, const ByteArray& data, std::int32_t size);

    std::atomic<bool> _isOpened{false};
    std::int32_t _listenPortNumber = 59902;
    std::int32_t _sendPortNumber = 59901;
    std::int32_t _bufferSize = 8192;
    std::shared_ptr<ArrayPool<std::uint8_t>> _arrayPool;

    mutable std::mutex _lock;
    std::map<std::int16_t, DataChannelPtr> _dataChannelMap;
    std::map<std::string, NodePtr> _nodeUdpMap;
    std::shared_ptr<UDPSender> _udpSender;
    std::unique_ptr<UDPReceiver> _udpReceiver;
    // Sends of one end are built and handed to the sockets in the order they were issued, so a
    // handshake reply never overtakes the one before it.
    IoRuntime::Strand _sendStrand = IoRuntime::MakeStrand();
};

}  // namespace glimmet

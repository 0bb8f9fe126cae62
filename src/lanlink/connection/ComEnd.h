#pragma once

#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <system_error>
#include <utility>

#include "lanlink/connection/IDataChannel.h"
#include "lanlink/serializer/ByteArray.h"
#include "lanlink/transport/ArrayPool.h"
#include "lanlink/transport/IoRuntime.h"
#include "lanlink/transport/Task.h"

namespace glimmet {

class ComNode;

// What the three ends of the LAN link (client, server, terminal) share: the open flag, the ports and
// buffer size that only a closed end takes, the channel table, the buffer pool and the strand that
// orders the end's sends. Each end holds itself by std::shared_ptr and hands the helpers below a
// weak reference to itself.
class ComEnd {
public:
    using NodePtr = std::shared_ptr<ComNode>;

    virtual ~ComEnd();
    ComEnd(const ComEnd&) = delete;
    ComEnd& operator=(const ComEnd&) = delete;

    bool IsOpened() const { return _isOpened.load(); }

    // Writes while the end is open are ignored.
    std::int32_t ListenPortNumber() const { return _listenPortNumber; }
    void SetListenPortNumber(std::int32_t port);
    std::int32_t SendPortNumber() const { return _sendPortNumber; }
    void SetSendPortNumber(std::int32_t port);
    std::int32_t BufferSize() const { return _bufferSize; }
    void SetBufferSize(std::int32_t size);

    // A second channel with the same id throws ArgumentException.
    virtual void AddChannel(DataChannelPtr channel);
    void RemoveChannel(const DataChannelPtr& channel);

protected:
    using UdpReceiveHandler =
        std::function<void(const asio::ip::udp::endpoint& endPoint, const ByteArray& data, std::int32_t size)>;
    using SendHandler = std::function<void(const std::error_code& error, ByteArray&& data)>;
    using SendDone = std::function<void(const std::error_code& error)>;

    // role names the end in its log lines.
    ComEnd(const char* role, std::int32_t listenPort, std::int32_t sendPort, std::int32_t bufferSize);

    void Warn(const std::string& message) const;
    DataChannelPtr FindChannel(std::int16_t channelId) const;

    // For every UDP socket of the end: a datagram of some bytes reaches OnDatagram while the end lives.
    static UdpReceiveHandler ReceiveInto(std::weak_ptr<ComEnd> end);
    virtual void OnDatagram(const asio::ip::udp::endpoint& endPoint, std::span<const std::uint8_t> datagram) = 0;

    // Runs work(end, task) on the send strand: the end's sends are built and handed to the sockets
    // in the order they were issued, so a handshake reply never overtakes the one before it. The
    // task completes with false when the end is gone, and with whatever work throws.
    template <class End, class Work>
    Task<bool> PostSend(std::weak_ptr<End> end, Work work) {
        Task<bool> task;
        asio::post(_sendStrand, [end = std::move(end), work = std::move(work), task] {
            auto self = end.lock();
            if (!self) return task.SetResult(false);
            try {
                work(*self, task);
            } catch (...) {
                task.SetException(std::current_exception());
            }
        });
        return task;
    }

    // The completion of one frame's send: a rented buffer goes back to the pool, then done runs.
    SendHandler GiveBackThen(bool rented, SendDone done) const;
    // Completes task with true, or with the send's error.
    static SendDone Settle(Task<bool> task);

    std::atomic<bool> _isOpened{false};
    std::int32_t _listenPortNumber;
    std::int32_t _sendPortNumber;
    std::int32_t _bufferSize;
    const std::shared_ptr<ArrayPool<std::uint8_t>> _arrayPool;
    // Guards the channel table and whatever else of the end the workers (sends, polls, timers) touch.
    mutable std::recursive_mutex _lock;
    std::map<std::int16_t, DataChannelPtr> _dataChannelMap;
    IoRuntime::Strand _sendStrand = IoRuntime::MakeStrand();

private:
    const char* _role;
};

}  // namespace glimmet

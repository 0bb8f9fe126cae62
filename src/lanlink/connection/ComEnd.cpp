/*
 * Keeps an end's settings and channel table, and builds the callbacks that its sockets and sends
 * run later. Those callbacks hold a weak reference, the pool or a task, so none of them adds a
 * strong reference to the end. Table access here takes the lock.
 */
#include "lanlink/connection/ComEnd.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "lanlink/serializer/Exceptions.h"

namespace glimmet {

// The role pointer is stored, not copied, so the text must outlive the end, as a string literal
// does.
ComEnd::ComEnd(const char* role, std::int32_t listenPort, std::int32_t sendPort, std::int32_t bufferSize)
    : _listenPortNumber(listenPort),
      _sendPortNumber(sendPort),
      _bufferSize(bufferSize),
      _arrayPool(ArrayPool<std::uint8_t>::Create()),
      _role(role) {}

ComEnd::~ComEnd() = default;

void ComEnd::SetListenPortNumber(std::int32_t port) {
    if (!IsOpened()) _listenPortNumber = port;
}
void ComEnd::SetSendPortNumber(std::int32_t port) {
    if (!IsOpened()) _sendPortNumber = port;
}
void ComEnd::SetBufferSize(std::int32_t size) {
    if (!IsOpened()) _bufferSize = size;
}

void ComEnd::AddChannel(DataChannelPtr channel) {
    if (!channel) throw ArgumentException();
    std::lock_guard lock(_lock);
    // When the id is taken, emplace changes nothing, so the earlier channel stays registered after
    // the throw.
    if (!_dataChannelMap.emplace(channel->ChannelID(), channel).second) {
        throw ArgumentException("An item with the same key has already been added.");
    }
}

void ComEnd::RemoveChannel(const DataChannelPtr& channel) {
    if (!channel) return;
    std::lock_guard lock(_lock);
    // Matches by id alone, so another channel object with the same id is removed too.
    _dataChannelMap.erase(channel->ChannelID());
}

DataChannelPtr ComEnd::FindChannel(std::int16_t channelId) const {
    std::lock_guard lock(_lock);
    auto found = _dataChannelMap.find(channelId);
    return found == _dataChannelMap.end() ? nullptr : found->second;
}

void ComEnd::Warn(const std::string& message) const {
    engine::Log::Warning(std::string("LAN ") + _role + ": " + message);
}

ComEnd::UdpReceiveHandler ComEnd::ReceiveInto(std::weak_ptr<ComEnd> end) {
    return [end = std::move(end)](const asio::ip::udp::endpoint& endPoint, const ByteArray& data, std::int32_t size) {
        // Must precede the conversion to size_t below, where -1 would turn into a huge length.
        if (size <= 0) return;
        if (auto self = end.lock()) {
            self->OnDatagram(endPoint,
                             std::span<const std::uint8_t>(data.data(), std::min<std::size_t>(data.size(), size)));
        }
    };
}

ComEnd::SendHandler ComEnd::GiveBackThen(bool rented, SendDone done) const {
    return [pool = _arrayPool, rented, done = std::move(done)](const std::error_code& error, ByteArray&& data) {
        // The buffer goes back before done runs, so a send started from done can already rent it.
        if (rented) pool->Return(std::move(data));
        done(error);
    };
}

ComEnd::SendDone ComEnd::Settle(Task<bool> task) {
    return [task = std::move(task)](const std::error_code& error) {
        if (error) {
            task.SetException(std::make_exception_ptr(std::system_error(error)));
        } else {
            task.SetResult(true);
        }
    };
}

}  // namespace glimmet

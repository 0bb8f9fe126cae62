#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "lanlink/connection/IDataChannel.h"
#include "lanlink/serializer/AnyValue.h"

namespace glimmet {

class ComNode;

// The settings every channel kind carries, and the handler that gets its received values as Value.
template <class Value>
class DataChannelBase : public IDataChannel {
public:
    using ReceivedHandler = std::function<void(const std::shared_ptr<ComNode>& node, const Value& data)>;

    std::int16_t ChannelID() const override { return _channelID; }
    QosType Qos() const override { return _qos; }
    glimmet::Compression Compression() const override { return _compression; }
    glimmet::Encryption Encryption() const override { return _encryption; }
    glimmet::CheckMode CheckMode() const override { return _checkMode; }
    // Replace only before the channel is registered or from the main thread.
    const ReceivedHandler& OnReceived() const { return _onReceived; }
    void SetOnReceived(ReceivedHandler handler) { _onReceived = std::move(handler); }

    void Received(const std::shared_ptr<ComNode>& node, const std::any& data) override {
        if (_onReceived) _onReceived(node, Unbox<Value>(data));
    }

protected:
    DataChannelBase(std::int16_t channelID, QosType qos, glimmet::Compression compression,
                    glimmet::Encryption encryption, ReceivedHandler onReceived, glimmet::CheckMode checkMode)
        : _channelID(channelID),
          _qos(qos),
          _compression(compression),
          _encryption(encryption),
          _onReceived(std::move(onReceived)),
          _checkMode(checkMode) {}

private:
    std::int16_t _channelID;
    QosType _qos;
    glimmet::Compression _compression;
    glimmet::Encryption _encryption;
    ReceivedHandler _onReceived;
    glimmet::CheckMode _checkMode;
};

}  // namespace glimmet

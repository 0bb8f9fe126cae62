#pragma once

#include <asio/ip/udp.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "lanlink/connection/ComEnd.h"
#include "lanlink/connection/IDataChannel.h"
#include "lanlink/serializer/AnyValue.h"
#include "lanlink/transport/Task.h"

namespace glimmet {

class UDPReceiver;
class UDPSender;

// A UDP-only peer without login, keys or health: sends typed values to any address at one port and
// receives on its own, taking Sequre channels only from addresses on its accept list.
// Hold it by std::shared_ptr.
class ComTerminal : public ComEnd, public std::enable_shared_from_this<ComTerminal> {
public:
    ComTerminal();
    ~ComTerminal() override;

    virtual void Dispose() { Close(); }
    // Logs and stays closed when the listen port cannot be bound.
    virtual void Open();
    virtual void Close();

    // Throws FormatException for a text that is no IP address, ArgumentException for one listed.
    void AddAcceptList(const std::string& ip);
    void RemoveAcceptList(const std::string& ip);
    // Throws ArgumentException "Qos type is not valid." for a channel that is not Unreliable.
    void AddChannel(DataChannelPtr channel) override;

    // Only node's Ip is used. Completes with false when the send port is 0 or the channel unknown.
    template <class T>
    Task<bool> Send(const NodePtr& node, std::int16_t channelId, const T& value) {
        return SendInternal(node, channelId, Box(value));
    }

private:
    Task<bool> SendInternal(const NodePtr& node, std::int16_t channelId, std::any value);
    void OnDatagram(const asio::ip::udp::endpoint& endPoint, std::span<const std::uint8_t> datagram) override;

    // Under _lock: the accept list and the sender.
    std::map<std::string, NodePtr> _nodeUdpMap;
    std::shared_ptr<UDPSender> _udpSender;
    std::unique_ptr<UDPReceiver> _udpReceiver;
};

}  // namespace glimmet

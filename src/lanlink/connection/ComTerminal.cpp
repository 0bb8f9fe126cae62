#include "lanlink/connection/ComTerminal.h"

#include <system_error>

#include "lanlink/connection/ComNode.h"
#include "lanlink/connection/TerminalFrame.h"
#include "lanlink/serializer/BytePacker.h"
#include "lanlink/serializer/Exceptions.h"
#include "lanlink/transport/Global.h"
#include "lanlink/transport/UDPReceiver.h"
#include "lanlink/transport/UDPSender.h"

namespace glimmet {

ComTerminal::ComTerminal() : ComEnd("terminal", 59902, 59901, 8192) {}

ComTerminal::~ComTerminal() {
    if (_udpReceiver) _udpReceiver->Close();
}

void ComTerminal::Open() {
    if (IsOpened()) return;
    if (weak_from_this().expired()) throw InvalidOperationException("A ComTerminal must be held by std::shared_ptr.");
    Global::CaptureSyncContext();
    std::unique_ptr<UDPReceiver> receiver;
    if (_listenPortNumber != 0) {
        try {
            receiver = std::make_unique<UDPReceiver>(_listenPortNumber, _bufferSize);
        } catch (const std::exception& e) {
            Warn("cannot open the UDP port " + std::to_string(_listenPortNumber) + ": " + e.what());
            return;
        }
        receiver->SetOnReceive(ReceiveInto(weak_from_this()));
        receiver->Start();
    }
    std::lock_guard lock(_lock);
    if (_sendPortNumber != 0) _udpSender = std::make_shared<UDPSender>(_sendPortNumber, _bufferSize);
    _udpReceiver = std::move(receiver);
    _isOpened = true;
}

void ComTerminal::Close() {
    if (!IsOpened()) return;
    std::lock_guard lock(_lock);
    if (_udpReceiver) _udpReceiver->Close();
    _udpReceiver.reset();
    if (_udpSender) _udpSender->Close();
    _udpSender.reset();
    _isOpened = false;
}

void ComTerminal::AddAcceptList(const std::string& ip) {
    std::error_code error;
    const asio::ip::address address = asio::ip::make_address(ip, error);
    if (error) throw FormatException("An invalid IP address was specified.");
    std::lock_guard lock(_lock);
    if (_nodeUdpMap.contains(ip)) throw ArgumentException("An item with the same key has already been added.");
    const auto port = static_cast<unsigned short>(_sendPortNumber & 0xFFFF);
    _nodeUdpMap.emplace(ip, std::make_shared<ComNode>(asio::ip::tcp::endpoint(address, port)));
}

void ComTerminal::RemoveAcceptList(const std::string& ip) {
    std::lock_guard lock(_lock);
    _nodeUdpMap.erase(ip);
}

void ComTerminal::AddChannel(DataChannelPtr channel) {
    if (channel && channel->Qos() != QosType::Unreliable) throw ArgumentException("Qos type is not valid.");
    ComEnd::AddChannel(std::move(channel));
}

Task<bool> ComTerminal::SendInternal(const NodePtr& node, std::int16_t channelId, std::any value) {
    if (_sendPortNumber == 0) return Task<bool>::FromResult(false);
    return PostSend(weak_from_this(), [node, channelId, value = std::move(value)](ComTerminal& self,
                                                                                  const Task<bool>& task) {
        DataChannelPtr channel;
        std::shared_ptr<UDPSender> sender;
        {
            std::lock_guard lock(self._lock);
            auto found = self._dataChannelMap.find(channelId);
            if (found != self._dataChannelMap.end()) channel = found->second;
            sender = self._udpSender;
        }
        if (!channel) return task.SetResult(false);
        if (!sender) throw InvalidOperationException("The terminal is not open.");
        if (!node) throw ArgumentException();
        BuiltFrame frame = TerminalFrame::Build(*self._arrayPool, *channel, value);
        sender->Send(node->Ip(), std::move(frame.buffer), frame.size, self.GiveBackThen(frame.rented, Settle(task)));
    });
}

void ComTerminal::OnDatagram(const asio::ip::udp::endpoint& endPoint, std::span<const std::uint8_t> datagram) {
    const std::string sender = endPoint.address().to_string();
    TerminalFrame::ForEachDatagramFrame(datagram, [&](std::int16_t channelId, std::span<const std::uint8_t> payload) {
        DataChannelPtr channel;
        NodePtr node;
        {
            std::lock_guard lock(_lock);
            auto found = _dataChannelMap.find(channelId);
            if (found == _dataChannelMap.end()) return true;
            channel = found->second;
            auto listed = _nodeUdpMap.find(sender);
            if (listed != _nodeUdpMap.end()) node = listed->second;
        }
        BytePacker packer(payload);
        if (channel->CheckMode() == CheckMode::Speedy) {
            channel->Received(nullptr, channel->FromStream(packer, nullptr));
        } else if (node) {
            channel->Received(node, channel->FromStream(packer, nullptr));
        }
        return true;
    });
}

}  // namespace glimmet

#include "lanlink/transport/UDPTerminal.h"

#include <sys/socket.h>

#include <array>

#include <asio/buffer.hpp>
#include <asio/post.hpp>
#include <asio/strand.hpp>

#include "lanlink/transport/Global.h"
#include "lanlink/transport/IoRuntime.h"

namespace glimmet {

struct UDPTerminal::Loop {
    std::array<std::uint8_t, 65536> buffer;
    asio::ip::udp::endpoint sender;
};

UDPTerminal::UDPTerminal(std::int32_t bufferSize) : _strand(IoRuntime::MakeStrand()), _client(_strand) {
    _client.open(asio::ip::udp::v4());
    Configure(bufferSize);
}

UDPTerminal::UDPTerminal(std::int32_t port, std::int32_t bufferSize) : _strand(IoRuntime::MakeStrand()), _client(_strand) {
    _client.open(asio::ip::udp::v4());
    Configure(bufferSize);
    if (port < 0 || port > 65535) throw std::system_error(std::make_error_code(std::errc::invalid_argument));
    // The system's choice is held alone: with address reuse the system may hand out a port that
    // another reusing socket holds, and the two would share its datagrams.
    if (port == 0) _client.set_option(asio::socket_base::reuse_address(false));
    _client.bind(asio::ip::udp::endpoint(asio::ip::address_v4::any(), static_cast<unsigned short>(port)));
}

UDPTerminal::~UDPTerminal() {
    std::error_code ignored;
    _client.close(ignored);
}

void UDPTerminal::Configure(std::int32_t bufferSize) {
    std::error_code ignored;
    _client.set_option(asio::socket_base::reuse_address(true), ignored);
    if (bufferSize > 0) {
        _client.set_option(asio::socket_base::send_buffer_size(bufferSize), ignored);
        _client.set_option(asio::socket_base::receive_buffer_size(bufferSize), ignored);
    }
}

std::int32_t UDPTerminal::LocalPort() const {
    std::error_code error;
    const auto endPoint = _client.local_endpoint(error);
    return error ? 0 : endPoint.port();
}

void UDPTerminal::SetOnReceive(ReceiveHandler handler) {
    std::lock_guard lock(_handlerMutex);
    _onReceive = std::move(handler);
}

void UDPTerminal::SetSocketOption(int level, int name, int value) {
    ::setsockopt(_client.native_handle(), level, name, &value, sizeof(value));
}

void UDPTerminal::Connect(const std::string& ip, std::int32_t port) {
    std::error_code error;
    const auto address = asio::ip::make_address(ip, error);
    if (error || port < 0 || port > 65535) return;
    asio::post(_client.get_executor(), [self = shared_from_this(), address, port] {
        std::error_code ignored;
        self->_client.connect(asio::ip::udp::endpoint(address, static_cast<unsigned short>(port)), ignored);
    });
}

void UDPTerminal::Send(const std::string& ip, std::int32_t port, ByteArray data, std::int32_t size,
                       SendHandler handler) {
    std::error_code error;
    const auto address = asio::ip::make_address(ip, error);
    if (!error && (port <= 0 || port > 65535)) error = std::make_error_code(std::errc::invalid_argument);
    if (error) {
        if (handler) handler(error, std::move(data));
        return;
    }
    Send(asio::ip::udp::endpoint(address, static_cast<unsigned short>(port)), std::move(data), size,
         std::move(handler));
}

void UDPTerminal::Send(const asio::ip::udp::endpoint& endPoint, ByteArray data, std::int32_t size,
                       SendHandler handler) {
    if (size < 0 || static_cast<std::size_t>(size) > data.size()) {
        if (handler) handler(std::make_error_code(std::errc::invalid_argument), std::move(data));
        return;
    }
    auto self = shared_from_this();
    auto shared = std::make_shared<ByteArray>(std::move(data));
    asio::post(_client.get_executor(), [self, endPoint, shared, size, handler = std::move(handler)]() mutable {
        self->_client.async_send_to(
            asio::buffer(shared->data(), static_cast<std::size_t>(size)), endPoint,
            [shared, handler = std::move(handler)](const std::error_code& error, std::size_t) {
                if (handler) handler(error, std::move(*shared));
            });
    });
}

void UDPTerminal::ReceiveStart() {
    if (_cancelled.load()) return;
    _isActive = true;
    asio::post(_strand, [self = shared_from_this()] { self->ReceiveStartOnStrand(); });
}

void UDPTerminal::ReceiveStartOnStrand() {
    if (_loopRunning || _cancelled.load()) return;
    _loopRunning = true;
    ReceiveNext(std::make_shared<Loop>());
}

void UDPTerminal::ReceiveNext(const std::shared_ptr<Loop>& loop) {
    auto self = shared_from_this();
    _client.async_receive_from(
        asio::buffer(loop->buffer), loop->sender, [self, loop](const std::error_code& error, std::size_t count) {
            if (error || !self->_isActive.load() || self->_cancelled.load()) {
                self->_loopRunning = false;
                return;
            }
            ByteArray data(loop->buffer.begin(), loop->buffer.begin() + static_cast<std::ptrdiff_t>(count));
            const asio::ip::udp::endpoint sender = loop->sender;
            Global::Post([self, sender, data = std::move(data)] {
                if (self->_cancelled.load()) return;
                ReceiveHandler handler;
                {
                    std::lock_guard lock(self->_handlerMutex);
                    handler = self->_onReceive;
                }
                if (handler) handler(sender, data, static_cast<std::int32_t>(data.size()));
            });
            self->ReceiveNext(loop);
        });
}

void UDPTerminal::Close() {
    _isActive = false;
    _cancelled = true;
    {
        std::lock_guard lock(_handlerMutex);
        _onReceive = nullptr;
    }
    IoRuntime::RunAndWait(_strand, [self = shared_from_this()] {
        std::error_code ignored;
        self->_client.close(ignored);
    });
}

}  // namespace glimmet

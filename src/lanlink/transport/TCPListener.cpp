#include "lanlink/transport/TCPListener.h"

#include <sys/socket.h>

#include <chrono>
#include <string>

#include <asio/post.hpp>
#include <asio/strand.hpp>

#include "engine/core/Log.h"
#include "lanlink/transport/IoRuntime.h"
#include "lanlink/transport/TCPConnection.h"

namespace glimmet {

namespace {
// Pause after a failed accept, so an error that repeats at once does not spin a worker.
constexpr auto kAcceptRetryDelay = std::chrono::milliseconds(50);
}  // namespace

TCPListener::TCPListener(std::int32_t portNum)
    : _portNum(portNum), _strand(IoRuntime::MakeStrand()), _listener(_strand), _retryTimer(_strand) {
    std::error_code ignored;
    _listener.open(asio::ip::tcp::v4(), ignored);
}

TCPListener::~TCPListener() {
    std::error_code ignored;
    _listener.close(ignored);
}

void TCPListener::SetOnConnected(ConnectedHandler handler) {
    std::lock_guard lock(_handlerMutex);
    _onConnected = std::move(handler);
}

void TCPListener::SetSocketOption(int level, int name, int value) {
    ::setsockopt(_listener.native_handle(), level, name, &value, sizeof(value));
}

bool TCPListener::Start() {
    std::error_code error;
    if (!_listener.is_open()) _listener.open(asio::ip::tcp::v4(), error);
    if (!error && (_portNum < 0 || _portNum > 65535)) error = std::make_error_code(std::errc::invalid_argument);
    if (!error) {
        _listener.bind(asio::ip::tcp::endpoint(asio::ip::address_v4::any(), static_cast<unsigned short>(_portNum)),
                       error);
    }
    if (!error) _listener.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        engine::Log::Warning("LAN link: cannot listen on TCP port " + std::to_string(_portNum) + ": " +
                             error.message());
        return false;
    }
    _isActive = true;
    asio::post(_listener.get_executor(), [self = shared_from_this()] { self->AcceptNext(); });
    return true;
}

void TCPListener::Stop() {
    if (!_isActive.exchange(false)) return;
    IoRuntime::RunAndWait(_strand, [self = shared_from_this()] {
        std::error_code ignored;
        self->_retryTimer.cancel();
        self->_listener.close(ignored);
    });
}

void TCPListener::Report(std::shared_ptr<TCPConnection> connection) {
    TCPConnection::ReportThenStart(connection, [self = shared_from_this(), connection] {
        ConnectedHandler handler;
        {
            std::lock_guard lock(self->_handlerMutex);
            handler = self->_onConnected;
        }
        if (handler) handler(connection);
    });
}

void TCPListener::AcceptNext() {
    auto self = shared_from_this();
    _listener.async_accept(asio::make_strand(IoRuntime::Context()),
                           [self](const std::error_code& error, asio::ip::tcp::socket client) {
                               if (!self->_isActive.load()) {
                                   self->Report(nullptr);
                                   return;
                               }
                               if (error) {
                                   self->Report(nullptr);
                                   self->_retryTimer.expires_after(kAcceptRetryDelay);
                                   self->_retryTimer.async_wait([self](const std::error_code& timerError) {
                                       if (!timerError && self->_isActive.load()) self->AcceptNext();
                                   });
                                   return;
                               }
                               std::error_code ignored;
                               const std::int32_t size = self->_connectionBufferSize;
                               client.set_option(asio::socket_base::send_buffer_size(size), ignored);
                               client.set_option(asio::socket_base::receive_buffer_size(size), ignored);
                               client.set_option(asio::ip::tcp::no_delay(true), ignored);
                               self->Report(std::make_shared<TCPConnection>(std::move(client), size));
                               self->AcceptNext();
                           });
}

}  // namespace glimmet

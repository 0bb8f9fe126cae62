#include "lanlink/transport/TCPConnector.h"

#include <atomic>
#include <chrono>

#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/strand.hpp>

#include "lanlink/transport/IoRuntime.h"
#include "lanlink/transport/TCPConnection.h"

namespace glimmet {

TCPConnector::TCPConnector(std::int32_t portNum) : _portNum(portNum) {}

void TCPConnector::SetOnConnected(ConnectedHandler handler) {
    std::lock_guard lock(_handlerMutex);
    _onConnected = std::move(handler);
}

void TCPConnector::Report(const std::string& ip, std::shared_ptr<TCPConnection> connection) {
    TCPConnection::ReportThenStart(connection, [self = shared_from_this(), ip, connection] {
        ConnectedHandler handler;
        {
            std::lock_guard lock(self->_handlerMutex);
            handler = self->_onConnected;
        }
        if (handler) handler(ip, connection);
    });
}

void TCPConnector::Connect(const std::string& ip) {
    std::error_code error;
    const asio::ip::address address = asio::ip::make_address(ip, error);
    if (error || _portNum <= 0 || _portNum > 65535) {
        Report(ip, nullptr);
        return;
    }
    struct Attempt {
        asio::ip::tcp::socket socket;
        asio::steady_timer timer;
        std::atomic<bool> finished{false};
        Attempt(asio::any_io_executor executor) : socket(executor), timer(executor) {}
    };
    auto executor = asio::make_strand(IoRuntime::Context());
    auto attempt = std::make_shared<Attempt>(executor);
    const asio::ip::tcp::endpoint endPoint(address, static_cast<unsigned short>(_portNum));
    const std::int32_t bufferSize = _connectionBufferSize;
    const std::int32_t timeOut = _connectTimeOutMilliSec;
    auto self = shared_from_this();

    asio::post(executor, [self, attempt, endPoint, bufferSize, timeOut, ip] {
        std::error_code openError;
        attempt->socket.open(endPoint.protocol(), openError);
        if (openError) {
            attempt->finished = true;
            self->Report(ip, nullptr);
            return;
        }
        std::error_code ignored;
        attempt->socket.set_option(asio::socket_base::send_buffer_size(bufferSize), ignored);
        attempt->socket.set_option(asio::socket_base::receive_buffer_size(bufferSize), ignored);
        attempt->timer.expires_after(std::chrono::milliseconds(timeOut > 0 ? timeOut : 0));
        attempt->timer.async_wait([attempt](const std::error_code& timerError) {
            if (timerError || attempt->finished.load()) return;
            std::error_code closeError;
            attempt->socket.close(closeError);
        });
        attempt->socket.async_connect(endPoint, [self, attempt, bufferSize, ip](const std::error_code& connectError) {
            if (attempt->finished.exchange(true)) return;
            attempt->timer.cancel();
            if (connectError || !attempt->socket.is_open()) {
                self->Report(ip, nullptr);
                return;
            }
            auto connection = std::make_shared<TCPConnection>(std::move(attempt->socket), bufferSize);
            self->Report(ip, std::move(connection));
        });
    });
}

}  // namespace glimmet

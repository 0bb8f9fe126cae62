/*
 * Runs one TCP connection: a poll loop for reading, a queue that writes one buffer at a time, and
 * a shutdown that happens once. Start enters Poll, which hands control to the owner's handler, and
 * the handler's callback either polls again or disconnects. Send queues data and WriteNext works
 * it off, each write starting the next. Pending operations hold a shared pointer to the
 * connection, so it must be owned by a shared_ptr.
 */
#include "lanlink/transport/TCPConnection.h"

#include <sys/socket.h>

#include <asio/buffer.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "lanlink/transport/Global.h"

namespace glimmet {

TCPConnection::TCPConnection(asio::ip::tcp::socket client, std::int32_t receiveBufferSize)
    : _client(std::move(client)),
      _receiveBuffer(static_cast<std::size_t>(receiveBufferSize > 0 ? receiveBufferSize : kDefaultReceiveBufferSize)),
      _receivePacker(_receiveBuffer) {
    // This overload does not throw when the peer has already gone; the endpoint is then a default
    // one with port 0.
    std::error_code error;
    _endPoint = _client.remote_endpoint(error);
    _ip = _endPoint.address().to_string();
    _port = _endPoint.port();
}

TCPConnection::~TCPConnection() {
    std::error_code ignored;
    _client.close(ignored);
}

void TCPConnection::SetOnPoll(PollHandler handler) {
    std::lock_guard lock(_handlerMutex);
    _onPoll = std::move(handler);
}

void TCPConnection::SetOnDisconnected(DiconnectedHandler handler) {
    std::lock_guard lock(_handlerMutex);
    _onDisconnected = std::move(handler);
}

void TCPConnection::SetSocketOption(int level, int name, int value) {
    ::setsockopt(_client.native_handle(), level, name, &value, sizeof(value));
}

// Completes when exactly size bytes have arrived or an error ends the read. Data lands at the
// start of _receiveBuffer, over what the last read left, so it must be consumed before the next
// call. A size outside the buffer fails at once on the calling thread.
void TCPConnection::ReadAsync(std::int32_t size, ReadHandler handler) {
    if (size < 0 || static_cast<std::size_t>(size) > _receiveBuffer.size()) {
        handler(std::make_error_code(std::errc::message_size), 0);
        return;
    }
    auto self = shared_from_this();
    asio::post(_client.get_executor(), [self, size, handler = std::move(handler)]() mutable {
        asio::async_read(self->_client, asio::buffer(self->_receiveBuffer.data(), static_cast<std::size_t>(size)),
                         [self, handler = std::move(handler)](const std::error_code& error, std::size_t read) {
                             handler(error, static_cast<std::int32_t>(read));
                         });
    });
}

void TCPConnection::Start() { Poll(); }

void TCPConnection::ReportThenStart(std::shared_ptr<TCPConnection> connection, std::function<void()> report) {
    Global::Post([connection = std::move(connection), report = std::move(report)] {
        // The destructor starts the connection even when report throws, so reading begins after
        // the report has run, whatever its outcome.
        struct StartAfter {
            const std::shared_ptr<TCPConnection>& connection;
            ~StartAfter() {
                if (connection) connection->Start();
            }
        } startAfter{connection};
        report();
    });
}

void TCPConnection::Poll() {
    if (_cancelled.load()) return;
    PollHandler handler;
    {
        std::lock_guard lock(_handlerMutex);
        // Copied so that the handler runs without the lock and Disconnect can clear _onPoll
        // meanwhile.
        handler = _onPoll;
    }
    // Owners always bind their poll step before Start; a connection without one is ended.
    if (!handler) {
        Disconnect();
        return;
    }
    auto self = shared_from_this();
    try {
        handler(self, [self](bool keepReading) {
            if (keepReading && self->IsConnected()) {
                self->Poll();
            } else {
                self->Disconnect();
            }
        });
    } catch (...) {
        Disconnect();
    }
}

void TCPConnection::Send(ByteArray data, std::int32_t size, SendHandler handler) {
    // A refused send still hands the buffer back through the handler, directly from this call.
    if (!IsConnected() || size < 0 || static_cast<std::size_t>(size) > data.size()) {
        if (handler) handler({}, std::move(data));
        return;
    }
    {
        std::lock_guard lock(_sendMutex);
        _sendQueue.push_back(PendingSend{std::move(data), size, std::move(handler)});
        // _writing means a WriteNext chain is active and will reach the new entry, so only a send
        // that finds it idle posts one.
        if (_writing) return;
        _writing = true;
    }
    asio::post(_client.get_executor(), [self = shared_from_this()] { self->WriteNext(); });
}

void TCPConnection::WriteNext() {
    PendingSend* next = nullptr;
    {
        std::lock_guard lock(_sendMutex);
        if (_sendQueue.empty()) {
            _writing = false;
            return;
        }
        // The entry stays at the front while its write runs, as only the completion pops it; this
        // keeps the buffer alive without holding the lock.
        next = &_sendQueue.front();
    }
    auto self = shared_from_this();
    asio::async_write(_client, asio::buffer(next->data.data(), static_cast<std::size_t>(next->size)),
                      [self](const std::error_code& error, std::size_t) {
                          PendingSend done;
                          {
                              std::lock_guard lock(self->_sendMutex);
                              done = std::move(self->_sendQueue.front());
                              self->_sendQueue.pop_front();
                          }
                          if (done.handler) done.handler(error, std::move(done.data));
                          // Goes on after an error too, so the remaining entries are also taken
                          // out and their handlers get their buffers back.
                          self->WriteNext();
                      });
}

void TCPConnection::Disconnect() {
    std::lock_guard monitor(_monitor);
    // Only the first caller gets past this, so the close and the report happen once.
    if (_cancelled.exchange(true)) return;
    DiconnectedHandler report;
    {
        std::lock_guard lock(_handlerMutex);
        _onPoll = nullptr;
        report = _onDisconnected;
    }
    auto self = shared_from_this();
    // The close is posted to the socket's executor, where reads and writes are started; the report
    // below does not wait for it.
    asio::post(_client.get_executor(), [self] {
        std::error_code ignored;
        self->_client.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        self->_client.close(ignored);
    });
    if (Global::SyncContext() != nullptr) {
        Global::Post([self] {
            // Looked up again when the task runs, so a handler replaced or cleared since the
            // disconnect is respected; without a dispatcher the copy taken above is used.
            DiconnectedHandler handler;
            {
                std::lock_guard lock(self->_handlerMutex);
                handler = self->_onDisconnected;
            }
            if (handler) handler(self);
        });
    } else if (report) {
        Global::RunGuarded([&] { report(self); });
    }
}

}  // namespace glimmet

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace glimmet {

class TCPConnection;

// Opens connections to one server port. Each attempt runs asynchronously with a time-out and is
// reported exactly once: (ip, connection) or (ip, nullptr) on any failure.
class TCPConnector : public std::enable_shared_from_this<TCPConnector> {
public:
    using ConnectedHandler = std::function<void(const std::string& ip, std::shared_ptr<TCPConnection> connection)>;

    explicit TCPConnector(std::int32_t portNum);

    std::int32_t PortNum() const { return _portNum; }
    std::int32_t ConnectionBufferSize() const { return _connectionBufferSize; }
    void SetConnectionBufferSize(std::int32_t size) { _connectionBufferSize = size; }
    std::int32_t ConnectTimeOutMilliSec() const { return _connectTimeOutMilliSec; }
    void SetConnectTimeOutMilliSec(std::int32_t milliseconds) { _connectTimeOutMilliSec = milliseconds; }
    void SetOnConnected(ConnectedHandler handler);

    // Returns at once; the report follows through the dispatcher when one is set, and on success
    // the new connection's receive loop is started right after the report.
    void Connect(const std::string& ip);

private:
    void Report(const std::string& ip, std::shared_ptr<TCPConnection> connection);

    std::int32_t _portNum;
    std::int32_t _connectionBufferSize = 8192;
    std::int32_t _connectTimeOutMilliSec = 1000;
    std::mutex _handlerMutex;
    ConnectedHandler _onConnected;
};

}  // namespace glimmet

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>

#include "lanlink/serializer/ByteArray.h"

namespace glimmet {

class AesEncrypter;
class AesDecrypter;

// The record of one peer. Not locked: the ends guard it (the server with its lock).
class ComNode {
public:
    // An IPv4-mapped IPv6 address is taken as the plain IPv4 address (see Unmapped).
    explicit ComNode(asio::ip::tcp::endpoint tcpEndPoint);
    virtual ~ComNode();
    ComNode(const ComNode&) = delete;
    ComNode& operator=(const ComNode&) = delete;

    // The form a node keeps of a TCP end point, and so the key its end finds it by.
    static asio::ip::tcp::endpoint Unmapped(asio::ip::tcp::endpoint endPoint);

    const std::string& Ip() const { return _ip; }
    void SetIp(std::string ip) { _ip = std::move(ip); }
    const asio::ip::tcp::endpoint& TcpEndPoint() const { return _tcpEndPoint; }
    void SetTcpEndPoint(const asio::ip::tcp::endpoint& endPoint) { _tcpEndPoint = endPoint; }
    const std::optional<asio::ip::udp::endpoint>& UdpEndPoint() const { return _udpEndPoint; }
    void SetUdpEndPoint(std::optional<asio::ip::udp::endpoint> endPoint) { _udpEndPoint = std::move(endPoint); }
    const std::optional<std::string>& UserName() const { return _userName; }
    void SetUserName(std::optional<std::string> userName) { _userName = std::move(userName); }
    std::int32_t HealthLostCount() const { return _healthLostCount; }
    void SetHealthLostCount(std::int32_t count) { _healthLostCount = count; }
    bool IsConnected() const { return _isConnected; }
    void SetIsConnected(bool connected) { _isConnected = connected; }
    const std::optional<ByteArray>& HealthToken() const { return _healthToken; }
    void SetHealthToken(std::optional<ByteArray> token) { _healthToken = std::move(token); }
    bool IsDisconnecting() const { return _isDisconnecting; }
    void SetIsDisconnecting(bool disconnecting) { _isDisconnecting = disconnecting; }
    const std::shared_ptr<glimmet::AesEncrypter>& AesEncrypter() const { return _aesEncrypter; }
    void SetAesEncrypter(std::shared_ptr<glimmet::AesEncrypter> encrypter) { _aesEncrypter = std::move(encrypter); }
    const std::shared_ptr<glimmet::AesDecrypter>& AesDecrypter() const { return _aesDecrypter; }
    void SetAesDecrypter(std::shared_ptr<glimmet::AesDecrypter> decrypter) { _aesDecrypter = std::move(decrypter); }

private:
    std::string _ip;
    asio::ip::tcp::endpoint _tcpEndPoint;
    std::optional<asio::ip::udp::endpoint> _udpEndPoint;
    std::optional<std::string> _userName;
    std::int32_t _healthLostCount = 0;
    bool _isConnected = false;
    std::optional<ByteArray> _healthToken;
    bool _isDisconnecting = false;
    std::shared_ptr<glimmet::AesEncrypter> _aesEncrypter;
    std::shared_ptr<glimmet::AesDecrypter> _aesDecrypter;
};

}  // namespace glimmet

#pragma once

#include <memory>

#include "lanlink/connection/ComNode.h"

namespace glimmet {

class TCPConnection;

// The peer record that owns the peer's TCP connection for the life of the connection.
class ComGlimmetNode final : public ComNode {
public:
    // remoteEndPoint is the remote end point of the connection's socket.
    ComGlimmetNode(std::shared_ptr<TCPConnection> connection, const asio::ip::tcp::endpoint& remoteEndPoint);
    ~ComGlimmetNode() override;

    const std::shared_ptr<TCPConnection>& Connection() const { return _connection; }

private:
    std::shared_ptr<TCPConnection> _connection;
};

}  // namespace glimmet

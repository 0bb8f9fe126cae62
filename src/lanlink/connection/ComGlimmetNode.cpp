#include "lanlink/connection/ComGlimmetNode.h"

namespace glimmet {

ComGlimmetNode::ComGlimmetNode(std::shared_ptr<TCPConnection> connection, const asio::ip::tcp::endpoint& remoteEndPoint)
    : ComNode(remoteEndPoint), _connection(std::move(connection)) {}

// Defined here so that holders need only the forward declaration of TCPConnection.
ComGlimmetNode::~ComGlimmetNode() = default;

}  // namespace glimmet

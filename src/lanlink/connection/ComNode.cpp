/*
 * Stores a peer's end point in one form, so that an IPv4 peer compares equal however the socket
 * reported it.
 */
#include "lanlink/connection/ComNode.h"

#include "lanlink/connection/AesDecrypter.h"
#include "lanlink/connection/AesEncrypter.h"

namespace glimmet {

asio::ip::tcp::endpoint ComNode::Unmapped(asio::ip::tcp::endpoint endPoint) {
    const asio::ip::address address = endPoint.address();
    // An address ::ffff:a.b.c.d becomes a.b.c.d with its port kept; others pass unchanged.
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        endPoint.address(asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()));
    }
    return endPoint;
}

ComNode::ComNode(asio::ip::tcp::endpoint tcpEndPoint) : _tcpEndPoint(Unmapped(tcpEndPoint)) {
    _ip = _tcpEndPoint.address().to_string();
}

ComNode::~ComNode() = default;

}  // namespace glimmet

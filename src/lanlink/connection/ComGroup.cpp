/*
 * Holds each peer twice: in a vector for order and index, and in a map for lookup by TCP end
 * point. Add and Remove change both together, and nothing here locks.
 */
#include "lanlink/connection/ComGroup.h"

#include <algorithm>

#include "lanlink/connection/ComNode.h"
#include "lanlink/serializer/Exceptions.h"

namespace glimmet {

void ComGroup::Add(const NodePtr& node) {
    if (!node) throw ArgumentException();
    // Checked before either container changes, so a rejected node leaves the group as it was.
    if (_endPointNodeMap.contains(node->TcpEndPoint())) {
        throw ArgumentException("An item with the same key has already been added.");
    }
    _endPointNodeMap.emplace(node->TcpEndPoint(), node);
    _nodeList.push_back(node);
}

void ComGroup::Remove(const NodePtr& node) {
    auto found = std::find(_nodeList.begin(), _nodeList.end(), node);
    // Also covers null, which Add never lets in, so node can be dereferenced below.
    if (found == _nodeList.end()) return;
    _nodeList.erase(found);
    auto mapped = _endPointNodeMap.find(node->TcpEndPoint());
    if (mapped != _endPointNodeMap.end() && mapped->second == node) _endPointNodeMap.erase(mapped);
}

bool ComGroup::Contains(const NodePtr& node) const {
    return std::find(_nodeList.begin(), _nodeList.end(), node) != _nodeList.end();
}

// The reference points into the vector, so copy the pointer before calling Add or Remove.
const ComGroup::NodePtr& ComGroup::GetNode(std::int32_t index) const {
    if (index < 0 || index >= Count()) {
        throw ArgumentOutOfRangeException("index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    return _nodeList[static_cast<std::size_t>(index)];
}

ComGroup::NodePtr ComGroup::GetNodeByEndPoint(const asio::ip::tcp::endpoint& endPoint) const {
    auto found = _endPointNodeMap.find(endPoint);
    return found == _endPointNodeMap.end() ? nullptr : found->second;
}

}  // namespace glimmet

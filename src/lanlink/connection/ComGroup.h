#pragma once

#include <asio/ip/tcp.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace glimmet {

class ComNode;

// A named set of peers that the host assembles and hands to ComServer::Broadcast; members keep
// the order in which they were added.
class ComGroup {
public:
    using NodePtr = std::shared_ptr<ComNode>;

    explicit ComGroup(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<NodePtr>& NodeList() const { return _nodeList; }
    const std::map<asio::ip::tcp::endpoint, NodePtr>& EndPointNodeMap() const { return _endPointNodeMap; }

    // A node whose TCP end point is already mapped throws ArgumentException.
    void Add(const NodePtr& node);
    void Remove(const NodePtr& node);
    bool Contains(const NodePtr& node) const;
    // Throws ArgumentOutOfRangeException outside 0 .. Count() - 1.
    const NodePtr& GetNode(std::int32_t index) const;
    NodePtr GetNodeByEndPoint(const asio::ip::tcp::endpoint& endPoint) const;
    std::int32_t Count() const { return static_cast<std::int32_t>(_nodeList.size()); }

    std::vector<NodePtr>::const_iterator begin() const { return _nodeList.begin(); }
    std::vector<NodePtr>::const_iterator end() const { return _nodeList.end(); }

private:
    std::string _name;
    std::vector<NodePtr> _nodeList;
    std::map<asio::ip::tcp::endpoint, NodePtr> _endPointNodeMap;
};

}  // namespace glimmet

#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace content {

// A map file of content/maps, built into the application: its name (the file name without
// extension) and its text in pieces, in order.
struct BuiltInMap {
    std::string_view name;
    std::span<const std::string_view> pieces;
};

// In file-name order.
const std::vector<BuiltInMap>& BuiltInMaps();

}  // namespace content

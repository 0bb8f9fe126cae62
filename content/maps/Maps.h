#pragma once

#include <string>
#include <vector>

namespace content {

// Registers every built-in map file as the text resource "maps/NAME".
void RegisterMaps();
// The names of the built-in maps, in file-name order.
std::vector<std::string> MapNames();

}  // namespace content

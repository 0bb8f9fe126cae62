#pragma once

#include <string_view>

namespace content {

// The remote configuration built into the game, used until one has been downloaded: a JSON
// object from variable name to the text of its candidate record {"values": [...]}.
std::string_view BuiltInConfiguration();

}  // namespace content

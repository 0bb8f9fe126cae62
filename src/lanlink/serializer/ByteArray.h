#pragma once

#include <cstdint>
#include <vector>

namespace glimmet {

using ByteArray = std::vector<std::uint8_t>;

}  // namespace glimmet

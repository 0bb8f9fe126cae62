#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lanlink/serializer/ByteArray.h"

namespace glimmet {

// Standard Base64 with "=" filling.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Ignores ASCII white space; throws FormatException for anything else that is not Base64.
    static ByteArray Decode(std::string_view text);
};

}  // namespace glimmet

#pragma once

#include <any>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "lanlink/serializer/ByteArray.h"
#include "lanlink/serializer/BytePacker.h"
#include "lanlink/serializer/Converter.h"

namespace glimmet::testing {

// "00 0A ff" -> {0x00, 0x0A, 0xFF}
inline ByteArray Hex(std::string_view text) {
    ByteArray bytes;
    std::istringstream in{std::string(text)};
    std::string pair;
    while (in >> pair) bytes.push_back(static_cast<std::uint8_t>(std::stoul(pair, nullptr, 16)));
    return bytes;
}

inline std::string ToHex(const ByteArray& bytes) {
    std::string text;
    char pair[4];
    for (std::uint8_t byte : bytes) {
        std::snprintf(pair, sizeof pair, text.empty() ? "%02X" : " %02X", byte);
        text += pair;
    }
    return text;
}

// Serializes into a buffer of exactly GetDataSize(data) bytes, so a wrong size estimate shows up as
// an out-of-range failure or as unwritten bytes.
inline ByteArray Encode(const Converter& converter, const std::any& data) {
    ByteArray buffer(static_cast<std::size_t>(converter.GetDataSize(data)), 0xCD);
    BytePacker packer(buffer);
    converter.Serialize(packer, data);
    if (packer.Position() != static_cast<std::int32_t>(buffer.size())) throw std::logic_error("size estimate is not exact");
    return buffer;
}

}  // namespace glimmet::testing

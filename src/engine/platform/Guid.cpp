/*
 * Makes random 128-bit identifiers, renders them as hexadecimal text and tests for the all-zero
 * value. Bytes are stored in text order, so generation and printing use the same indices.
 */
#include "engine/platform/Guid.h"

#include "engine/core/Log.h"

#include <random>

namespace engine {

Guid Guid::NewGuid() {
    // One device per call keeps the generator free of shared state across threads.
    std::random_device device;
    Guid guid;
    for (size_t i = 0; i < guid.bytes.size(); i += 4) {
        // Each 32-bit word fills four bytes, lowest byte first, so sixteen bytes take four draws.
        uint32_t word = device();
        for (size_t k = 0; k < 4; ++k) guid.bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
    // These masks overwrite six random bits, leaving 122; byte 0xA7 becomes 0x47 here.
    guid.bytes[6] = static_cast<uint8_t>((guid.bytes[6] & 0x0F) | 0x40);  // version 4
    guid.bytes[8] = static_cast<uint8_t>((guid.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return guid;
}

std::string Guid::ToString(std::string_view format) const {
    bool hyphens = true;
    if (format == "N" || format == "n") {
        hyphens = false;
    } else if (!format.empty() && format != "D" && format != "d") {
        Log::Warning("Invalid GUID format \"" + std::string(format) + "\": the \"D\" form is used.");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens precede bytes 4, 6, 8 and 10, giving digit groups of 8-4-4-4-12.
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

bool Guid::IsEmpty() const {
    for (uint8_t b : bytes)
        if (b != 0) return false;
    return true;
}

}  // namespace engine

#pragma once

#include <cstdint>

#include "lanlink/serializer/BytePacker.h"

namespace glimmet {

// Caps on counts read from the wire, checked with the bytes left before anything is allocated.
// Process-wide; set them before links open.
class ReadLimits {
public:
    static constexpr std::int32_t kDefaultMaxByteCount = 16 * 1024 * 1024;
    static constexpr std::int32_t kDefaultMaxElementCount = 1024 * 1024;

    // Strings and byte arrays.
    static std::int32_t MaxByteCount();
    static void SetMaxByteCount(std::int32_t count);
    // Arrays, lists and dictionaries.
    static std::int32_t MaxElementCount();
    static void SetMaxElementCount(std::int32_t count);
    static void ResetForTests();

    // Throw OutOfRangeException when a non-negative count exceeds the bytes left at the cursor or
    // the cap. Each element takes at least one byte.
    static void CheckByteCount(std::int32_t count, const BytePacker& packer);
    static void CheckElementCount(std::int32_t count, const BytePacker& packer);
};

}  // namespace glimmet

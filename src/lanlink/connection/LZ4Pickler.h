#pragma once

#include <cstdint>
#include <span>

#include "lanlink/serializer/ByteArray.h"

namespace glimmet {

// The compressed form of a byte sequence on LZ4 channels: a header byte (version 0 in bits 0-2,
// size code of the difference field in bits 6-7), the difference between the original and the
// stored length (little-endian), then one LZ4 block, or the input unchanged when it does not shrink.
class LZ4Pickler {
public:
    // Never longer than source + 1 bytes; an empty source gives an empty pickle.
    static ByteArray Pickle(std::span<const std::uint8_t> source);
    // Throws InvalidDataException for an unknown version, a cut difference field, a declared size
    // that LZ4 cannot produce from the stored bytes or above ReadLimits::MaxByteCount(), and a block
    // that decodes to another length. Nothing is allocated for a size that fails these checks.
    static ByteArray Unpickle(std::span<const std::uint8_t> source);

    // The most bytes one LZ4 block of storedLength bytes can decode to.
    static std::int64_t MaxDecodedLength(std::int64_t storedLength) { return storedLength * 255 + 16; }
};

}  // namespace glimmet

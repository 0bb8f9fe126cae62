#include "lanlink/connection/LZ4Pickler.h"

#include <lz4.h>

#include <limits>
#include <string>

#include "lanlink/serializer/Exceptions.h"
#include "lanlink/serializer/ReadLimits.h"

namespace glimmet {

namespace {
constexpr std::uint8_t kVersionMask = 0x07;
constexpr int kSizeCodeShift = 6;

int FieldWidth(int sizeCode) {
    static constexpr int widths[] = {0, 1, 2, 4};
    return widths[sizeCode & 3];
}
}  // namespace

ByteArray LZ4Pickler::Pickle(std::span<const std::uint8_t> source) {
    if (source.empty()) return {};
    if (source.size() > static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE)) {
        throw InvalidDataException("Pickle source is too large for LZ4.");
    }
    const int sourceLength = static_cast<int>(source.size());
    // Header plus the widest difference field, then a block that must save at least one byte.
    ByteArray target(5 + static_cast<std::size_t>(sourceLength));
    const int stored = sourceLength > 1 ? LZ4_compress_default(reinterpret_cast<const char*>(source.data()),
                                                               reinterpret_cast<char*>(target.data() + 5),
                                                               sourceLength, sourceLength - 1)
                                        : 0;
    if (stored <= 0) {
        ByteArray raw(source.size() + 1);
        raw[0] = 0x00;
        std::copy(source.begin(), source.end(), raw.begin() + 1);
        return raw;
    }
    const std::uint32_t difference = static_cast<std::uint32_t>(sourceLength - stored);
    const int sizeCode = difference < 256 ? 1 : difference < 65536 ? 2 : 3;
    const int width = FieldWidth(sizeCode);
    ByteArray result(1 + static_cast<std::size_t>(width) + static_cast<std::size_t>(stored));
    result[0] = static_cast<std::uint8_t>(sizeCode << kSizeCodeShift);
    for (int i = 0; i < width; ++i) result[1 + i] = static_cast<std::uint8_t>(difference >> (8 * i));
    std::copy(target.begin() + 5, target.begin() + 5 + stored, result.begin() + 1 + width);
    return result;
}

ByteArray LZ4Pickler::Unpickle(std::span<const std::uint8_t> source) {
    if (source.empty()) return {};
    const std::uint8_t header = source[0];
    const int version = header & kVersionMask;
    if (version != 0) throw InvalidDataException("Pickle version " + std::to_string(version) + " is not supported");
    const int width = FieldWidth(header >> kSizeCodeShift);
    if (source.size() < 1 + static_cast<std::size_t>(width)) {
        throw InvalidDataException("Pickle is corrupted: Source buffer is too small.");
    }
    std::uint64_t difference = 0;
    for (int i = 0; i < width; ++i) difference |= static_cast<std::uint64_t>(source[1 + i]) << (8 * i);
    const std::span<const std::uint8_t> stored = source.subspan(1 + static_cast<std::size_t>(width));
    if (difference == 0) return ByteArray(stored.begin(), stored.end());

    const std::uint64_t expected = stored.size() + difference;
    if (expected > static_cast<std::uint64_t>(MaxDecodedLength(static_cast<std::int64_t>(stored.size()))) ||
        expected > static_cast<std::uint64_t>(ReadLimits::MaxByteCount()) ||
        expected > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        throw InvalidDataException("Pickle is corrupted: declared size " + std::to_string(expected) +
                                   " is out of bounds for " + std::to_string(stored.size()) + " stored bytes.");
    }
    ByteArray result(static_cast<std::size_t>(expected));
    const int decoded = LZ4_decompress_safe(reinterpret_cast<const char*>(stored.data()),
                                            reinterpret_cast<char*>(result.data()), static_cast<int>(stored.size()),
                                            static_cast<int>(expected));
    if (decoded != static_cast<int>(expected)) {
        throw InvalidDataException("Expected " + std::to_string(expected) + " bytes but " + std::to_string(decoded) +
                                   " has been decoded");
    }
    return result;
}

}  // namespace glimmet

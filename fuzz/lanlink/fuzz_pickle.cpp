// The LZ4 pickle decoder: any input either decodes within the size bounds or fails cleanly, and
// whatever decodes pickles back to something that decodes to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "lanlink/connection/LZ4Pickler.h"
#include "lanlink/serializer/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    glimmet::ByteArray decoded;
    try {
        decoded = glimmet::LZ4Pickler::Unpickle(input);
    } catch (const glimmet::GlimmetException&) {
        return 0;
    }
    if (size > 0 && static_cast<std::int64_t>(decoded.size()) > glimmet::LZ4Pickler::MaxDecodedLength(static_cast<std::int64_t>(size))) {
        std::abort();
    }
    const glimmet::ByteArray again = glimmet::LZ4Pickler::Pickle(decoded);
    if (again.size() > decoded.size() + 1 || glimmet::LZ4Pickler::Unpickle(again) != decoded) std::abort();
    return 0;
}

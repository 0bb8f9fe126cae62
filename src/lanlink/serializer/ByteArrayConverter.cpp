/*
 * Converts a byte array held in a std::any to and from a four-byte count with the raw bytes behind
 * it. The count alone separates none from empty, and both size operations give the length that
 * Serialize would produce, one from the value and one by stepping over encoded bytes.
 */
#include "lanlink/serializer/ByteArrayConverter.h"

#include "lanlink/serializer/AnyValue.h"
#include "lanlink/serializer/ReadLimits.h"

namespace glimmet {

namespace {
std::int32_t CountOf(const ByteArray& bytes) {
    // The limit is 2147483643, so the largest count plus its four-byte prefix is 2147483647, which
    // still fits the int32 that GetDataSize returns.
    if (bytes.size() > 0x7FFFFFFB) throw OutOfRangeException("The byte array is too long to encode.");
    return static_cast<std::int32_t>(bytes.size());
}
}  // namespace

void ByteArrayConverter::Serialize(BytePacker& packer, const std::any& data) const {
    const ByteArray* bytes = AnyPtr<ByteArray>(data);
    if (bytes == nullptr) {
        packer.Write(std::int32_t{-1});
        return;
    }
    const std::int32_t count = CountOf(*bytes);
    packer.Write(count);
    if (count != 0) packer.Write(*bytes, 0, count);
}

std::any ByteArrayConverter::Deserialize(BytePacker& packer) const {
    const std::int32_t count = packer.ReadInt();
    if (count < 0) return {};
    ReadLimits::CheckByteCount(count, packer);
    ByteArray bytes;
    packer.ReadByteArray(bytes, 0, count);
    return std::any(std::move(bytes));
}

std::int32_t ByteArrayConverter::GetDataSize(const std::any& data) const {
    const ByteArray* bytes = AnyPtr<ByteArray>(data);
    return bytes == nullptr ? 4 : CountOf(*bytes) + 4;
}

std::int32_t ByteArrayConverter::GetDataSize(BytePacker& packer) const {
    const std::int32_t count = packer.ReadInt();
    if (count < 0) return 4;
    ReadLimits::CheckByteCount(count, packer);
    packer.Skip(count);
    return count + 4;
}

}  // namespace glimmet

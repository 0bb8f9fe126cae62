/*
 * Adapts the varint routines of VarintBitConverter to the type-erased converter interface for six
 * integer kinds. Write and Read pick the routine for T at compile time, and the converter methods
 * go through them. Both size methods run the real codec and return the count it reports instead of
 * working it out separately.
 */
#include "lanlink/serializer/VarintConverters.h"

#include "lanlink/serializer/AnyValue.h"
#include "lanlink/serializer/VarintBitConverter.h"

namespace glimmet {

namespace {

// Any T not named here falls through to the unsigned 64-bit routine, so a new kind needs its own
// branch here and in Read.
template <class T>
void Write(T value, BytePacker& packer, std::int32_t& size) {
    if constexpr (std::is_same_v<T, std::int16_t>) VarintBitConverter::SerializeShort(value, packer, size);
    else if constexpr (std::is_same_v<T, std::uint16_t>) VarintBitConverter::SerializeUShort(value, packer, size);
    else if constexpr (std::is_same_v<T, std::int32_t>) VarintBitConverter::SerializeInt(value, packer, size);
    else if constexpr (std::is_same_v<T, std::uint32_t>) VarintBitConverter::SerializeUInt(value, packer, size);
    else if constexpr (std::is_same_v<T, std::int64_t>) VarintBitConverter::SerializeLong(value, packer, size);
    else VarintBitConverter::SerializeULong(value, packer, size);
}

template <class T>
T Read(BytePacker& packer, std::int32_t& size) {
    if constexpr (std::is_same_v<T, std::int16_t>) return VarintBitConverter::ToShort(packer, size);
    else if constexpr (std::is_same_v<T, std::uint16_t>) return VarintBitConverter::ToUShort(packer, size);
    else if constexpr (std::is_same_v<T, std::int32_t>) return VarintBitConverter::ToInt(packer, size);
    else if constexpr (std::is_same_v<T, std::uint32_t>) return VarintBitConverter::ToUInt(packer, size);
    else if constexpr (std::is_same_v<T, std::int64_t>) return VarintBitConverter::ToLong(packer, size);
    else return VarintBitConverter::ToULong(packer, size);
}

}  // namespace

template <class T>
void VarintConverter<T>::Serialize(BytePacker& packer, const std::any& data) const {
    std::int32_t size = 0;
    Write(AnyRef<T>(data), packer, size);
}

template <class T>
std::any VarintConverter<T>::Deserialize(BytePacker& packer) const {
    std::int32_t size = 0;
    return std::any(Read<T>(packer, size));
}

template <class T>
std::int32_t VarintConverter<T>::GetDataSize(const std::any& data) const {
    // A scratch buffer twice the kind's width holds its longest varint.
    std::uint8_t scratch[2 * sizeof(T)];
    // Measuring writes into the scratch array, 4 bytes for the 16-bit kinds and 16 for the 64-bit
    // ones, not into a caller's packet.
    BytePacker packer{std::span<std::uint8_t>(scratch)};
    std::int32_t size = 0;
    Write(AnyRef<T>(data), packer, size);
    return size;
}

// The length is known only by decoding, so the value is read as in Deserialize and then discarded.
template <class T>
std::int32_t VarintConverter<T>::GetDataSize(BytePacker& packer) const {
    std::int32_t size = 0;
    Read<T>(packer, size);
    return size;
}

// The bodies are visible only here and the header declares these instantiations extern, so a kind
// missing from this list would not link.
template class VarintConverter<std::int16_t>;
template class VarintConverter<std::uint16_t>;
template class VarintConverter<std::int32_t>;
template class VarintConverter<std::uint32_t>;
template class VarintConverter<std::int64_t>;
template class VarintConverter<std::uint64_t>;

}  // namespace glimmet

#pragma once

#include <cstdint>
#include <memory>

#include "lanlink/serializer/Converter.h"

namespace glimmet {

// Varint forms of the integer kinds (zigzag for the signed ones); never none. Not given to any type
// by the registry: chosen per property through DataAttribute or registered by the application.
template <class T>
class VarintConverter final : public Converter {
public:
    static ConverterPtr constract() { return std::make_shared<VarintConverter>(); }
    void Serialize(BytePacker& packer, const std::any& data) const override;
    std::any Deserialize(BytePacker& packer) const override;
    std::int32_t GetDataSize(const std::any& data) const override;
    std::int32_t GetDataSize(BytePacker& packer) const override;
};

using VarShortConverter = VarintConverter<std::int16_t>;
using VarUShortConverter = VarintConverter<std::uint16_t>;
using VarIntConverter = VarintConverter<std::int32_t>;
using VarUIntConverter = VarintConverter<std::uint32_t>;
using VarLongConverter = VarintConverter<std::int64_t>;
using VarULongConverter = VarintConverter<std::uint64_t>;

extern template class VarintConverter<std::int16_t>;
extern template class VarintConverter<std::uint16_t>;
extern template class VarintConverter<std::int32_t>;
extern template class VarintConverter<std::uint32_t>;
extern template class VarintConverter<std::int64_t>;
extern template class VarintConverter<std::uint64_t>;

}  // namespace glimmet

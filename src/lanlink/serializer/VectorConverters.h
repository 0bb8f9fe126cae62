/*
 * Declares one converter template for the engine's two, three and four component types, with the
 * component count as a parameter. The full size follows from that count alone, so it is a
 * compile-time constant that both size methods use.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "lanlink/serializer/Converter.h"

namespace glimmet {

// Presence byte, then the components x, y, z, w as big-endian floats. GetDataSize(data) is the full
// size even for none.
template <class V, int Components>
class FloatVectorConverter final : public Converter {
public:
    // One presence byte plus four per float: 9 for Vector2, 13 for Vector3, 17 for Vector4 and
    // Quaternion.
    static constexpr std::int32_t kSize = 1 + 4 * Components;

    static ConverterPtr constract() { return std::make_shared<FloatVectorConverter>(); }
    void Serialize(BytePacker& packer, const std::any& data) const override;
    std::any Deserialize(BytePacker& packer) const override;
    // An upper bound: for a missing Vector3 it gives 13 although Serialize writes 1 byte.
    std::int32_t GetDataSize(const std::any&) const override { return kSize; }
    std::int32_t GetDataSize(BytePacker& packer) const override;
};

using Vector2Converter = FloatVectorConverter<engine::Vector2, 2>;
using Vector3Converter = FloatVectorConverter<engine::Vector3, 3>;
using Vector4Converter = FloatVectorConverter<engine::Vector4, 4>;
using QuaternionConverter = FloatVectorConverter<engine::Quaternion, 4>;

extern template class FloatVectorConverter<engine::Vector2, 2>;
extern template class FloatVectorConverter<engine::Vector3, 3>;
extern template class FloatVectorConverter<engine::Vector4, 4>;
extern template class FloatVectorConverter<engine::Quaternion, 4>;

}  // namespace glimmet

/*
 * Writes and reads engine vectors and quaternions as a presence byte followed by their float
 * components. A missing value takes one byte, and both readers branch on that byte first, so the
 * three methods here must agree on the layout.
 */
#include "lanlink/serializer/VectorConverters.h"

#include "lanlink/serializer/AnyValue.h"

namespace glimmet {

template <class V, int Components_>
void FloatVectorConverter<V, Components_>::Serialize(BytePacker& packer, const std::any& data) const {
    const V* value = AnyPtr<V>(data);
    if (value == nullptr) {
        packer.Write(std::uint8_t{0});
        return;
    }
    packer.Write(std::uint8_t{1});
    packer.Write(value->x);
    packer.Write(value->y);
    // Decided at compile time, so a type without z or w still compiles.
    if constexpr (Components_ > 2) packer.Write(value->z);
    if constexpr (Components_ > 3) packer.Write(value->w);
}

template <class V, int Components_>
std::any FloatVectorConverter<V, Components_>::Deserialize(BytePacker& packer) const {
    if (packer.ReadByte() == 0) return {};
    float c[4] = {};
    for (int i = 0; i < Components_; ++i) c[i] = packer.ReadFloat();
    V value;
    if constexpr (Components_ == 2) value = V(c[0], c[1]);
    else if constexpr (Components_ == 3) value = V(c[0], c[1], c[2]);
    else value = V(c[0], c[1], c[2], c[3]);
    return std::any(value);
}

template <class V, int Components_>
std::int32_t FloatVectorConverter<V, Components_>::GetDataSize(BytePacker& packer) const {
    if (packer.ReadByte() == 0) return 1;
    // The presence byte is already consumed: for three components kSize is 13 and 12 bytes are
    // left to skip.
    packer.Skip(kSize - 1);
    return kSize;
}

template class FloatVectorConverter<engine::Vector2, 2>;
template class FloatVectorConverter<engine::Vector3, 3>;
template class FloatVectorConverter<engine::Vector4, 4>;
template class FloatVectorConverter<engine::Quaternion, 4>;

}  // namespace glimmet

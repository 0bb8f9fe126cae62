#pragma once

#include <memory>

#include "lanlink/serializer/ByteArray.h"
#include "lanlink/serializer/Converter.h"

namespace glimmet {

// ByteArray: int32 count (-1 for none, any negative reads as none), then the bytes.
class ByteArrayConverter final : public Converter {
public:
    static ConverterPtr constract() { return std::make_shared<ByteArrayConverter>(); }
    void Serialize(BytePacker& packer, const std::any& data) const override;
    std::any Deserialize(BytePacker& packer) const override;
    std::int32_t GetDataSize(const std::any& data) const override;
    std::int32_t GetDataSize(BytePacker& packer) const override;
};

}  // namespace glimmet

#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "lanlink/serializer/BytePacker.h"

namespace glimmet {

// The codec of one kind of value. Values pass untyped: a std::any holding the kind, or an empty
// std::any for none (Box and Unbox in AnyValue.h convert from and to typed values). Converters hold
// no state after construction and may be used by several threads at once.
class Converter {
public:
    virtual ~Converter() = default;

    // Writes data at the cursor and moves past it.
    virtual void Serialize(BytePacker& packer, const std::any& data) const = 0;
    // Reads one value at the cursor and moves past it; an empty std::any is none.
    virtual std::any Deserialize(BytePacker& packer) const = 0;
    // The bytes Serialize writes for data.
    virtual std::int32_t GetDataSize(const std::any& data) const = 0;
    // The span of the encoded value at the cursor; moves past it without building the value.
    virtual std::int32_t GetDataSize(BytePacker& packer) const = 0;
};

using ConverterPtr = std::shared_ptr<Converter>;
// A parameterless factory returning a new converter.
using ConverterConstractor = std::function<ConverterPtr()>;

}  // namespace glimmet

/*
 * One template supplies the converters for bool, char16_t, the sized integers, float and double.
 * The type parameter picks the packer's write overload and read method at compile time, so the
 * width written, read and skipped follows from the type alone. The aliases at the end name the
 * instances that DataSerializer::Setup registers.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "lanlink/serializer/AnyValue.h"
#include "lanlink/serializer/Converter.h"

namespace glimmet {

// The fixed-width kinds: big-endian, never none. Both size operations answer the width without
// looking at the value.
template <class T>
class FixedWidthConverter final : public Converter {
public:
    // bool is set apart because the packer writes it as one byte while the language leaves
    // sizeof(bool) to the implementation. The others match their memory size, such as 2 for
    // char16_t and 8 for double.
    static constexpr std::int32_t kWidth = std::is_same_v<T, bool> ? 1 : static_cast<std::int32_t>(sizeof(T));

    static ConverterPtr constract() { return std::make_shared<FixedWidthConverter>(); }

    // The exact type T selects the Write overload; a type without one hits the deleted template
    // and does not compile.
    void Serialize(BytePacker& packer, const std::any& data) const override { packer.Write(AnyRef<T>(data)); }
    // Read returns T itself, so the std::any holds exactly T. That matters because std::any_cast
    // does not convert between number types.
    std::any Deserialize(BytePacker& packer) const override { return Read(packer); }
    std::int32_t GetDataSize(const std::any&) const override { return kWidth; }
    std::int32_t GetDataSize(BytePacker& packer) const override {
        // Skip checks the bounds, so a value cut short by the end of the buffer throws instead of
        // being counted.
        packer.Skip(kWidth);
        return kWidth;
    }

private:
    // Branches that do not match are discarded at compile time, leaving a single read call in each
    // instance.
    static T Read(BytePacker& packer) {
        if constexpr (std::is_same_v<T, bool>) return packer.ReadBool();
        else if constexpr (std::is_same_v<T, char16_t>) return packer.ReadChar();
        else if constexpr (std::is_same_v<T, std::int8_t>) return packer.ReadSByte();
        else if constexpr (std::is_same_v<T, std::uint8_t>) return packer.ReadByte();
        else if constexpr (std::is_same_v<T, std::int16_t>) return packer.ReadShort();
        else if constexpr (std::is_same_v<T, std::uint16_t>) return packer.ReadUShort();
        else if constexpr (std::is_same_v<T, std::int32_t>) return packer.ReadInt();
        else if constexpr (std::is_same_v<T, std::uint32_t>) return packer.ReadUInt();
        else if constexpr (std::is_same_v<T, std::int64_t>) return packer.ReadLong();
        else if constexpr (std::is_same_v<T, std::uint64_t>) return packer.ReadULong();
        else if constexpr (std::is_same_v<T, float>) return packer.ReadFloat();
        else {
            // Depends on T, so it is checked only when no earlier branch matched. An unlisted type
            // such as char stops the build here instead of being read as a double.
            static_assert(std::is_same_v<T, double>);
            return packer.ReadDouble();
        }
    }
};

using BoolConverter = FixedWidthConverter<bool>;
using CharConverter = FixedWidthConverter<char16_t>;
using SByteConverter = FixedWidthConverter<std::int8_t>;
using ByteConverter = FixedWidthConverter<std::uint8_t>;
using ShortConverter = FixedWidthConverter<std::int16_t>;
using UShortConverter = FixedWidthConverter<std::uint16_t>;
using IntConverter = FixedWidthConverter<std::int32_t>;
using UIntConverter = FixedWidthConverter<std::uint32_t>;
using LongConverter = FixedWidthConverter<std::int64_t>;
using ULongConverter = FixedWidthConverter<std::uint64_t>;
using FloatConverter = FixedWidthConverter<float>;
using DoubleConverter = FixedWidthConverter<double>;

}  // namespace glimmet

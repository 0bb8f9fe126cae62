#pragma once

#include <memory>
#include <string>

#include "lanlink/serializer/Converter.h"

namespace glimmet {

// Strings are held as UTF-8 std::string. On the wire: int32 byte count (-1 for none), then the bytes
// in the converter's encoding. Undecodable input reads as U+FFFD (ASCII: "?").

// UTF-8 on the wire; the string's bytes are written as they are.
class StringUtf8Converter final : public Converter {
public:
    static ConverterPtr constract() { return std::make_shared<StringUtf8Converter>(); }
    void Serialize(BytePacker& packer, const std::any& data) const override;
    std::any Deserialize(BytePacker& packer) const override;
    std::int32_t GetDataSize(const std::any& data) const override;
    std::int32_t GetDataSize(BytePacker& packer) const override;
};

// One byte per UTF-16 code unit; characters outside 7-bit ASCII are written and read as "?".
class StringASCIIConverter final : public Converter {
public:
    static ConverterPtr constract() { return std::make_shared<StringASCIIConverter>(); }
    void Serialize(BytePacker& packer, const std::any& data) const override;
    std::any Deserialize(BytePacker& packer) const override;
    std::int32_t GetDataSize(const std::any& data) const override;
    std::int32_t GetDataSize(BytePacker& packer) const override;
};

// UTF-16 little-endian, no byte-order mark.
class StringUnicodeConverter final : public Converter {
public:
    static ConverterPtr constract() { return std::make_shared<StringUnicodeConverter>(); }
    void Serialize(BytePacker& packer, const std::any& data) const override;
    std::any Deserialize(BytePacker& packer) const override;
    std::int32_t GetDataSize(const std::any& data) const override;
    std::int32_t GetDataSize(BytePacker& packer) const override;
};

}  // namespace glimmet

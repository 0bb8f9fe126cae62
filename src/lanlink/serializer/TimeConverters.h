#pragma once

#include <memory>

#include "lanlink/serializer/Converter.h"
#include "lanlink/serializer/DateTime.h"
#include "lanlink/serializer/TimeSpan.h"

namespace glimmet {

// Presence byte, then 8 bytes: ticks in bits 0-61 and the kind in bits 62-63. A local value travels
// as UTC ticks and is read back in the reader's local time.
class DateTimeConverter final : public Converter {
public:
    static ConverterPtr constract() { return std::make_shared<DateTimeConverter>(); }
    void Serialize(BytePacker& packer, const std::any& data) const override;
    std::any Deserialize(BytePacker& packer) const override;
    std::int32_t GetDataSize(const std::any& data) const override;
    std::int32_t GetDataSize(BytePacker& packer) const override;

    static std::int64_t ToBinary(const DateTime& value);
    static DateTime FromBinary(std::int64_t binary);
};

// Presence byte, then the int64 tick count.
class TimeSpanConverter final : public Converter {
public:
    static ConverterPtr constract() { return std::make_shared<TimeSpanConverter>(); }
    void Serialize(BytePacker& packer, const std::any& data) const override;
    std::any Deserialize(BytePacker& packer) const override;
    std::int32_t GetDataSize(const std::any& data) const override;
    std::int32_t GetDataSize(BytePacker& packer) const override;
};

}  // namespace glimmet

/*
 * Encodes optional date-times and time spans as a presence byte followed by a 64-bit value.
 * Date-times pass through ToBinary and FromBinary, which pack the kind into the top two bits and
 * convert local times through UTC. That conversion uses the zone of the running process, so a
 * local value can read back with different ticks on another machine.
 */
#include "lanlink/serializer/TimeConverters.h"

#include <ctime>

#include "lanlink/serializer/AnyValue.h"

namespace glimmet {

namespace {

constexpr std::int64_t kTicksCeiling = 0x4000000000000000;
constexpr std::int64_t kTicksMask = 0x3FFFFFFFFFFFFFFF;
constexpr std::uint64_t kLocalMask = 0x8000000000000000;
constexpr std::int64_t kTicksPerDay = 864'000'000'000;

// The local zone's offset from UTC, in ticks, at the UTC instant utcTicks.
std::int64_t LocalOffsetAt(std::int64_t utcTicks) {
    // Whole seconds are enough for the zone lookup; the fraction is dropped.
    const std::time_t seconds = static_cast<std::time_t>((utcTicks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond;
}

std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
    // The first lookup treats local ticks as UTC, and the second corrects it near a clock change.
    // Suppose a zone drops from +2 to +1 at 01:00 UTC. For local 01:30 that morning, the first
    // lookup gives +1 and a guess of 00:30, and the second gives +2, hence 23:30 UTC the day
    // before.
    const std::int64_t guess = localTicks - LocalOffsetAt(localTicks);
    return localTicks - LocalOffsetAt(guess);
}

}  // namespace

std::int64_t DateTimeConverter::ToBinary(const DateTime& value) {
    if (value.kind == DateTimeKind::Local) {
        std::int64_t ticks = LocalToUtcTicks(value.ticks);
        // Local times just after tick 0 can fall below zero in UTC. Adding 2^62 keeps bit 62 clear
        // and places them just under the ceiling, where FromBinary recognises them.
        if (ticks < 0) ticks += kTicksCeiling;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalMask);
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(value.ticks & kTicksMask) |
                                     (static_cast<std::uint64_t>(value.kind) << 62));
}

DateTime DateTimeConverter::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    std::int64_t ticks = binary & kTicksMask;
    if ((bits & kLocalMask) != 0) {
        // Undoes the wrap in ToBinary: values within a day of the ceiling stand for negative UTC
        // ticks.
        if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
        ticks += LocalOffsetAt(ticks);
        if (ticks < 0) ticks += kTicksPerDay;
        if (ticks < 0 || ticks > DateTime::kMaxTicks) throw ArgumentException("Invalid binary date-time.");
        return DateTime{ticks, DateTimeKind::Local};
    }
    if (ticks > DateTime::kMaxTicks) throw ArgumentException("Invalid binary date-time.");
    // Bit 63 is clear here, so the kind is 0 or 1.
    return DateTime{ticks, static_cast<DateTimeKind>(bits >> 62)};
}

void DateTimeConverter::Serialize(BytePacker& packer, const std::any& data) const {
    const DateTime* value = AnyPtr<DateTime>(data);
    if (value == nullptr) {
        packer.Write(std::uint8_t{0});
        return;
    }
    packer.Write(std::uint8_t{1});
    packer.Write(ToBinary(*value));
}

std::any DateTimeConverter::Deserialize(BytePacker& packer) const {
    if (packer.ReadByte() == 0) return {};
    return std::any(FromBinary(packer.ReadLong()));
}

std::int32_t DateTimeConverter::GetDataSize(const std::any& data) const {
    return AnyPtr<DateTime>(data) == nullptr ? 1 : 9;
}

std::int32_t DateTimeConverter::GetDataSize(BytePacker& packer) const {
    if (packer.ReadByte() == 0) return 1;
    // Skips the value undecoded, so ticks that FromBinary would reject raise nothing here.
    packer.Skip(8);
    return 9;
}

void TimeSpanConverter::Serialize(BytePacker& packer, const std::any& data) const {
    const TimeSpan* value = AnyPtr<TimeSpan>(data);
    if (value == nullptr) {
        packer.Write(std::uint8_t{0});
        return;
    }
    packer.Write(std::uint8_t{1});
    packer.Write(value->ticks);
}

std::any TimeSpanConverter::Deserialize(BytePacker& packer) const {
    if (packer.ReadByte() == 0) return {};
    return std::any(TimeSpan{packer.ReadLong()});
}

std::int32_t TimeSpanConverter::GetDataSize(const std::any& data) const {
    return AnyPtr<TimeSpan>(data) == nullptr ? 1 : 9;
}

std::int32_t TimeSpanConverter::GetDataSize(BytePacker& packer) const {
    if (packer.ReadByte() == 0) return 1;
    packer.Skip(8);
    return 9;
}

}  // namespace glimmet

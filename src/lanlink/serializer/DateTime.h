#pragma once

#include <compare>
#include <cstdint>

namespace glimmet {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A point in time as 100-nanosecond ticks since 00:00:00 on 1 January of year 1, with its kind.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 31 Dec 9999 23:59:59.9999999
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace glimmet

#pragma once

#include <compare>
#include <cstdint>

namespace glimmet {

// A signed time interval in 100-nanosecond ticks.
struct TimeSpan {
    std::int64_t ticks = 0;

    friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

}  // namespace glimmet

#pragma once

namespace game {

// Selects axes: which components a character or camera component takes into account.
struct AxisBoolean {
    bool x = false;
    bool y = false;
    bool z = false;

    constexpr AxisBoolean() = default;
    constexpr AxisBoolean(bool x_, bool y_, bool z_) : x(x_), y(y_), z(z_) {}
    bool operator==(const AxisBoolean&) const = default;
};

}  // namespace game

/*
 * Converts points between world units and the integer plane, and holds small 2D line and
 * cross-product helpers. Conversions to integers all end in ToInt64, which does the range
 * handling.
 */
#include "carving/VectorEx.h"

#include <cmath>
#include <limits>

namespace game {

std::int64_t VectorEx::ToInt64(float scaled) {
    constexpr float kTwoPow63 = 9223372036854775808.0f;
    // Casting an out-of-range float to an integer is undefined, so the limits are tested first.
    // 2^63 itself does not fit but -2^63 does, hence >= here and < below.
    if (std::isnan(scaled) || scaled >= kTwoPow63) return std::numeric_limits<std::int64_t>::max();
    if (scaled < -kTwoPow63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(scaled);
}

IntPoint VectorEx::ToVector2i(engine::Vector2 p) {
    const float x = p.x * float2int64;
    const float y = p.y * float2int64;
    return IntPoint(ToInt64(x), ToInt64(y));
}

IntPoint VectorEx::ToVector2i(engine::Vector3 p) { return ToVector2i(engine::Vector2(p.x, p.y)); }

engine::Vector3 VectorEx::ToVector3f(IntPoint p) {
    // A float holds whole numbers exactly only up to 2^24, so beyond about 168 world units the way
    // back may round.
    return engine::Vector3{static_cast<float>(p.X) / float2int64, static_cast<float>(p.Y) / float2int64, 0.0f};
}

engine::Vector3 VectorEx::ToVector3f(engine::Vector2 p) { return engine::Vector3{p.x, p.y, 0.0f}; }

engine::Vector2 VectorEx::ToVector2f(IntPoint p) {
    return engine::Vector2(static_cast<float>(p.X) / float2int64, static_cast<float>(p.Y) / float2int64);
}

float VectorEx::Cross(engine::Vector2 a, engine::Vector2 b) { return a.x * b.y - a.y * b.x; }

// A quarter turn counter-clockwise, scaled by s: (1, 0) with s = 2 gives (0, 2).
engine::Vector2 VectorEx::Cross(engine::Vector2 a, float s) { return engine::Vector2(-a.y * s, a.x * s); }

VectorEx::Line::Line(IntPoint p1, IntPoint p2) {
    // Subtracting as integers first keeps small differences that separate float casts could lose.
    // Here c is in integer units and angle stays 0.
    const float dx = static_cast<float>(p2.X - p1.X);
    const float dy = static_cast<float>(p2.Y - p1.Y);
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0f) return;
    a = -dy / length;
    b = dx / length;
    c = -(a * static_cast<float>(p1.X) + b * static_cast<float>(p1.Y));
}

VectorEx::Line::Line(engine::Vector2 p1, engine::Vector2 p2) {
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0f) return;
    a = -dy / length;
    b = dx / length;
    c = -(a * p1.x + b * p1.y);
    angle = static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx))) * 57.29578f;
}

float VectorEx::Line::GetDistance(engine::Vector2 p) const { return std::fabs(a * p.x + b * p.y + c); }

}  // namespace game

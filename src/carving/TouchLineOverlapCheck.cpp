/*
 * Computes a stroke segment's line once, so that point distances need no further root or division.
 */
#include "carving/TouchLineOverlapCheck.h"

#include <cmath>

namespace game {

TouchLineOverlapCheck::TouchLineOverlapCheck(engine::Vector2 p1, engine::Vector2 p2) {
    const engine::Vector2 d = p2 - p1;
    const float length = d.magnitude();
    if (!(length > 0.0f)) return;
    a = -d.y / length;
    b = d.x / length;
    // From (0, 2) to (4, 2) the normal is (0, 1) and c is -2, so (1, 5) lies 3 away.
    c = -(p1.x * a + p1.y * b);
    angle = static_cast<float>(std::atan2(static_cast<double>(d.y / length), static_cast<double>(d.x / length))) *
            57.29578f;
}

float TouchLineOverlapCheck::GetDistance(engine::Vector2 p) const { return std::fabs(c + p.x * a + p.y * b); }

}  // namespace game

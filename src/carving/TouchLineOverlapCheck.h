#pragma once

#include "engine/math/Vector2.h"

namespace game {

// The line of a stroke segment: unit normal (a, b), offset c and direction in degrees.
// A segment of zero length gives the all-zero line, direction 0.
struct TouchLineOverlapCheck {
    float a = 0;
    float b = 0;
    float c = 0;
    float angle = 0;

    TouchLineOverlapCheck() = default;
    TouchLineOverlapCheck(engine::Vector2 p1, engine::Vector2 p2);

    // Distance of p from the infinite line.
    float GetDistance(engine::Vector2 p) const;
};

}  // namespace game

#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace game {

// Ear clipping of a simple polygon that runs clockwise in the x-y plane (z is ignored).
// Costs up to about n² point tests per triangle; convex outlines find an ear at every step.
class Triangulate {
public:
    // Three indices per triangle, in the order found. Three points always give 0, 1, 2; fewer
    // give nothing; a polygon that runs out of its step budget returns what was found.
    static std::vector<std::int32_t> Execute(std::span<const engine::Vector3> vertices);

    // Clockwise or degenerate.
    static bool TriangleIsClockwise(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    // Strictly inside: points on an edge or a corner are not contained.
    static bool TriangleContainsPoint(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 p);
};

}  // namespace game

#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>

namespace game {

// The start-up rounding of an area: grid resolution, the corner its origin moves to, and
// the block side in integer units. Settings that cannot make a grid (a block side that is
// not positive, negative or huge sizes, a grid beyond the clipping range) give no blocks
// and a log line.
struct AreaLayout {
    int resolutionX = 0;
    int resolutionY = 0;
    std::int64_t blockSizeScaled = 0;
    // The area's world position after start-up: the slab's lower-left-front corner.
    engine::Vector3 origin;

    // position is the area's world position before the move; scaleZ its local scale z,
    // which decides the z shift even when the sizes are overridden.
    static AreaLayout Compute(float width, float height, float blockSize, engine::Vector3 position, float scaleZ);

    // size / blockSize in single precision, widened and rounded half to even.
    static double RoundedQuotient(float size, float blockSize);
};

}  // namespace game

/*
 * Turns an area's float sizes into an integer grid and a corner origin. Compute settles the origin
 * first, so it is filled in even when the grid is refused. A refused grid keeps zero resolution
 * and zero block side.
 */
#include "carving/AreaLayout.h"

#include "carving/CarvablePolygon.h"
#include "carving/VectorEx.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

// Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5) return floor + 1.0;
    if (diff < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

double AreaLayout::RoundedQuotient(float size, float blockSize) {
    const float quotient = size / blockSize;
    return RoundHalfEven(static_cast<double>(quotient));
}

AreaLayout AreaLayout::Compute(float width, float height, float blockSize, engine::Vector3 position, float scaleZ) {
    AreaLayout layout;
    // The terms add up to half the rounded width: 4.6 gives 0.2 + 2.3 = 2.5.
    const float shiftX = (engine::Mathf::Round(width) - width) * 0.5f + width * 0.5f;
    const float shiftY = (engine::Mathf::Round(height) - height) * 0.5f + height * 0.5f;
    layout.origin = engine::Vector3{position.x - shiftX, position.y - shiftY, position.z - scaleZ * 0.5f};

    if (!(blockSize > 0.0f)) {
        engine::Log::Error("Carvable area: blockSize must be positive; the area has no blocks.");
        return layout;
    }
    const double columns = RoundedQuotient(width, blockSize);
    const double rows = RoundedQuotient(height, blockSize);
    const std::int64_t scaled = VectorEx::ToInt64(blockSize * VectorEx::float2int64);
    const double limit = static_cast<double>(std::numeric_limits<int>::max());
    // The negated comparison also refuses NaN. Testing in double comes before the casts below,
    // since an int could not hold a larger value.
    if (!(columns >= 0.0 && rows >= 0.0) || columns * rows > limit || scaled < 1 ||
        columns * static_cast<double>(scaled) > static_cast<double>(kClipperRange) ||
        rows * static_cast<double>(scaled) > static_cast<double>(kClipperRange)) {
        engine::Log::Error("Carvable area: size and blockSize give no usable grid; the area has no blocks.");
        return layout;
    }
    layout.resolutionX = static_cast<int>(columns);
    layout.resolutionY = static_cast<int>(rows);
    layout.blockSizeScaled = scaled;
    return layout;
}

}  // namespace game

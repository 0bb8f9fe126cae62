#include "debug/DrawBounds.h"

#include "engine/core/Transform.h"
#include "util/extensions/BoundsExtensions.h"

#include <cmath>

namespace game {

namespace {

// Halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2), whatever the rounding mode.
float RoundHalfEven(float value) {
    const float down = std::floor(value);
    const float fraction = value - down;
    if (fraction < 0.5f) return down;
    if (fraction > 0.5f) return down + 1;
    return std::fmod(down, 2.0f) == 0 ? down : down + 1;
}

engine::Vector3 RoundHalfEven(engine::Vector3 v) { return {RoundHalfEven(v.x), RoundHalfEven(v.y), RoundHalfEven(v.z)}; }

}  // namespace

void DrawBounds::SetBounds() {
    bounds = drawType == DrawType::Children ? TavikExtensions::GetChildrenBounds(gameObject())
                                            : TavikExtensions::GetBounds(gameObject());
    relativeCenter = bounds.center - transform()->position();
    relativeRoundedCenter = RoundHalfEven(relativeCenter);
    boundsRounded = engine::Bounds(RoundHalfEven(bounds.center), RoundHalfEven(bounds.size()));
    size = boundsRounded.size();
}

}  // namespace game

#pragma once

#include <polyclipping/clipper.hpp>

#include <vector>

namespace game {

using IntPoint = ClipperLib::IntPoint;
// A closed outline (the last point joins the first) in integer units.
using CarvablePolygon = ClipperLib::Path;
using CarvablePolygons = ClipperLib::Paths;

// Largest coordinate magnitude the clipping library accepts; it throws beyond it.
inline constexpr long long kClipperRange = ClipperLib::hiRange;

inline bool InClipperRange(const IntPoint& p) {
    return p.X <= kClipperRange && p.X >= -kClipperRange && p.Y <= kClipperRange && p.Y >= -kClipperRange;
}

inline bool InClipperRange(const CarvablePolygon& polygon) {
    for (const IntPoint& p : polygon)
        if (!InClipperRange(p)) return false;
    return true;
}

}  // namespace game

#pragma once

#include "carving/CarvablePolygon.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace game {

// Conversions between world points and the integer plane of carving (world units × 100000).
class VectorEx {
public:
    static constexpr float float2int64 = 100000.0f;

    // The product is formed in single precision and truncated toward zero. Products beyond
    // the 64-bit range saturate and NaN maps to the largest value, so that such points fail
    // the clipping-range check instead of wrapping.
    static IntPoint ToVector2i(engine::Vector2 p);
    static IntPoint ToVector2i(engine::Vector3 p);
    static engine::Vector3 ToVector3f(IntPoint p);
    static engine::Vector3 ToVector3f(engine::Vector2 p);
    static engine::Vector2 ToVector2f(IntPoint p);
    static float Cross(engine::Vector2 a, engine::Vector2 b);
    static engine::Vector2 Cross(engine::Vector2 a, float s);

    // A line through two points as its unit normal (a, b) and offset c. Two equal points give
    // the all-zero line rather than NaN.
    struct Line {
        float a = 0;
        float b = 0;
        float c = 0;
        float angle = 0;

        Line() = default;
        Line(IntPoint p1, IntPoint p2);
        Line(engine::Vector2 p1, engine::Vector2 p2);

        float GetDistance(engine::Vector2 p) const;
    };

    static std::int64_t ToInt64(float scaled);
};

}  // namespace game

#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>

namespace engine {

struct Quaternion;
struct Vector3;

// The one process-wide uniform generator. Its state is a single 32-bit word, readable as `seed`:
// re-seeding with the value read continues the sequence instead of repeating it.
class Random {
public:
    static void InitState(int seed);
    static int seed();
    // Integer range: min inclusive, max exclusive; returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float range: both bounds inclusive.
    static float Range(float minInclusive, float maxInclusive);
    // In 0..1, both inclusive.
    static float value();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static Quaternion rotation();
    static uint32_t NextUInt();
};

}  // namespace engine

/*
 * Draws floats, integers, signs and vectors from the engine's shared generator, and supplies the
 * non-template parts of the shuffles. Each draw advances that generator, so the number and order
 * of draws decide what later callers get under a given seed.
 */
#include "util/extensions/RandomExtensions.h"

#include "engine/core/Log.h"

#include <climits>
#include <cstdint>

namespace game::TavikExtensions {

float RandomValue(engine::Vector2 vector) { return engine::Random::Range(vector.x, vector.y); }

int RandomValue(engine::Vector2Int vector) {
    // The integer Range leaves out its upper bound, hence the + 1 that makes y reachable.
    if (vector.y < INT_MAX) return engine::Random::Range(vector.x, vector.y + 1);
    // y + 1 would overflow: draw over the span in 64 bits (2^32 values at most).
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(vector.y) - vector.x) + 1;
    // Scales a 32-bit draw to 0..span-1: with span 2, a draw of 2^31 gives offset 1. The product
    // stays below 2^64 even for the full span of 2^32.
    const uint64_t offset = (static_cast<uint64_t>(engine::Random::NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(vector.x) + static_cast<int64_t>(offset));
}

float RandomSign(float value) { return engine::Random::value() < 0.5f ? value : -value; }

engine::Vector3 RandomVector3(engine::Vector3 /*vector*/, float min, float max, bool separateAxes) {
    // One draw shared by the three components, against three draws below; switching the flag
    // therefore shifts the later results of a seeded sequence.
    if (!separateAxes) {
        const float v = engine::Random::Range(min, max);
        return {v, v, v};
    }
    const float x = engine::Random::Range(min, max);
    const float y = engine::Random::Range(min, max);
    const float z = engine::Random::Range(min, max);
    return {x, y, z};
}

engine::Vector3 RandomPointInBounds(const engine::Bounds& bounds) {
    const engine::Vector3 lo = bounds.min();
    const engine::Vector3 hi = bounds.max();
    const float x = engine::Random::Range(lo.x, hi.x);
    const float y = engine::Random::Range(lo.y, hi.y);
    const float z = engine::Random::Range(lo.z, hi.z);
    return {x, y, z};
}

int detail::DrawShuffleSeed() { return static_cast<int>(engine::Random::NextUInt()); }

void detail::WarnShuffleCountMismatch() { engine::Log::Warning("List & Reference List have different item count!"); }

}  // namespace game::TavikExtensions

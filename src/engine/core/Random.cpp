/*
 * Steps a single word of state and mixes it into 32-bit draws, from which the integer, float and
 * geometric results are derived. Draws share that state, so an added or removed call shifts all
 * that follow.
 */
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cmath>

namespace engine {
namespace {

uint32_t& State() {
    static uint32_t state = 0x2545F491u;
    return state;
}

// A Weyl sequence through a strong 32-bit mixer: the state alone determines what follows.
uint32_t Mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace

uint32_t Random::NextUInt() {
    State() += 0x9E3779B9u;
    return Mix(State());
}

void Random::InitState(int seed) { State() = static_cast<uint32_t>(seed); }

int Random::seed() { return static_cast<int>(State()); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span of two ints can exceed int. For Range(0, 10), a draw of
    // 0x80000000 gives 5, half way along.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the draw unbiased enough and never leaves the range.
    uint64_t offset = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(offset));
}

// Keeps the top 24 bits, which a float holds exactly; 0xFFFFFF over itself gives 1.
float Random::value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float minInclusive, float maxInclusive) {
    float t = value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 6.2831853f);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Vector2 Random::insideUnitCircle() {
    float angle = Range(0.0f, 6.2831853f);
    // The root spreads points evenly by area: a value of 0.25 gives radius 0.5, the circle holding
    // a quarter of the disc.
    float r = std::sqrt(value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

Quaternion Random::rotation() {
    return Quaternion::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

}  // namespace engine

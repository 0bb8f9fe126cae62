#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Half-line origin + t * direction, t >= 0. The direction is always stored normalised
// (a zero direction stays zero).
struct Ray {
    Vector3 origin;

    constexpr Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), _direction(direction_.normalized()) {}

    constexpr Vector3 direction() const { return _direction; }
    void SetDirection(Vector3 direction_) { _direction = direction_.normalized(); }
    constexpr Vector3 GetPoint(float distance) const { return origin + _direction * distance; }

private:
    Vector3 _direction = Vector3::forward();
};

// 2D ray, direction normalised.
struct Ray2D {
    Vector2 origin;

    constexpr Ray2D() = default;
    Ray2D(Vector2 origin_, Vector2 direction_) : origin(origin_), _direction(direction_.normalized()) {}

    constexpr Vector2 direction() const { return _direction; }
    void SetDirection(Vector2 direction_) { _direction = direction_.normalized(); }
    constexpr Vector2 GetPoint(float distance) const { return origin + _direction * distance; }

private:
    Vector2 _direction = Vector2::right();
};

}  // namespace engine

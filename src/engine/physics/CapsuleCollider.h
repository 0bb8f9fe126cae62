#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// `height` is the full height including both caps (never less than twice the radius);
// `direction` is the axis: 0 X, 1 Y, 2 Z.
class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    ColliderShape shape() const override {
        ColliderShape s;
        s.type = ColliderShapeType::Capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.direction = direction;
        return s;
    }
};

}  // namespace engine

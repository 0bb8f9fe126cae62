#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// `height` is the full height including both caps (never less than twice the radius);
// `direction` is the axis: 0 X, 1 Y, 2 Z.
class CapsuleCollider : public Collider {
public:
    ColliderField<Vector3> center;
    ColliderField<float> radius = 0.5f;
    ColliderField<float> height = 2;
    ColliderField<int> direction = 1;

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

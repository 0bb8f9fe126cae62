#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Radius scaled by the largest axis of the transform's scale.
class SphereCollider : public Collider {
public:
    ColliderField<Vector3> center;
    ColliderField<float> radius = 0.5f;

    ColliderShape shape() const override {
        ColliderShape s;
        s.type = ColliderShapeType::Sphere;
        s.center = center;
        s.radius = radius;
        return s;
    }
};

}  // namespace engine

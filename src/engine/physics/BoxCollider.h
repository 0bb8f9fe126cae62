#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    ColliderShape shape() const override {
        ColliderShape s;
        s.type = ColliderShapeType::Box;
        s.center = center;
        s.size = size;
        return s;
    }
};

}  // namespace engine

/*
 * Describes a box by its centre and full edge lengths in local space, gathered into a new
 * ColliderShape on each shape() call.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    ColliderField<Vector3> center;
    ColliderField<Vector3> size = Vector3::one();

    ColliderShape shape() const override {
        ColliderShape s;
        s.type = ColliderShapeType::Box;
        s.center = center;
        s.size = size;
        return s;
    }
};

}  // namespace engine

#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray or sphere cast.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ref<Collider> colliderRef;

    Collider* collider() const;
    // The hit collider's body, or null for a static collider.
    Rigidbody* rigidbody() const;
    // The body's transform, or the collider's when it has no body.
    Transform* transform() const;
};

}  // namespace engine

#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Where on a mesh collider's triangles a hit lies.
struct RaycastHitTriangle {
    int triangleIndex = -1;  // into the mesh's triangle list, counted in triangles
    Vector3 barycentricCoordinate;
    Vector2 textureCoord;
    Vector2 textureCoord2;  // the mesh keeps no second set: always zero
};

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

    // Worked out from the collider's mesh on each call; -1 and zeros when the hit collider is
    // not a mesh collider or the point lies on none of its triangles.
    RaycastHitTriangle triangle() const;
    int triangleIndex() const { return triangle().triangleIndex; }
    Vector3 barycentricCoordinate() const { return triangle().barycentricCoordinate; }
    Vector2 textureCoord() const { return triangle().textureCoord; }
    Vector2 textureCoord2() const { return triangle().textureCoord2; }
};

}  // namespace engine

#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, seen from the collider that receives the notice: the normal points
// from the other collider toward this one.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0;  // negative while penetrating
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// The record handed to OnContactEnter/Stay/Exit. It names the other side through handles, so a
// copy kept past the notice reads empty once the other object is gone.
class Collision {
public:
    Collider* collider() const;
    // The other collider's body, or null for a static collider.
    Rigidbody* rigidbody() const;
    // The object of the other collider.
    GameObject* gameObject() const;
    // The other body's transform, or the other collider's when it has no body.
    Transform* transform() const;

    // Velocity of the other side relative to this one at the time of the step.
    Vector3 relativeVelocity;
    // Total impulse the solver applied to resolve the contact (zero on exit).
    Vector3 impulse;
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint GetContact(int index) const {
        return index >= 0 && index < contactCount() ? contacts[static_cast<size_t>(index)] : ContactPoint{};
    }

private:
    friend class PhysicsWorld;
    Ref<Collider> _collider;
    Ref<Rigidbody> _rigidbody;
};

}  // namespace engine

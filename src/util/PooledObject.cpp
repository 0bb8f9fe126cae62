/*
 * Remembers the scale at creation and, on enabling or disabling as resetType says, restores it and
 * zeroes the rigid body's velocities.
 */
#include "util/PooledObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void PooledObject::OnCreate() {
    TavikBehavior::OnCreate();
    _rigidbody = GetComponent<engine::Rigidbody>();
    // Taken before any reset can use it; an override of OnCreate must call this one or the scale
    // resets to one.
    _initialScale = transform()->localScale();
}

void PooledObject::OnEnabled() {
    TavikBehavior::OnEnabled();
    if (resetType == ResetType::OnEnable) ResetObject();
}

void PooledObject::OnDisabled() {
    TavikBehavior::OnDisabled();
    if (resetType == ResetType::OnDisable) ResetObject();
}

void PooledObject::ResetObject() {
    if (resetScale) transform()->set_localScale(_initialScale);
    if (engine::Rigidbody* body = _rigidbody.Get(); resetVelocity && body) {
        body->set_angularVelocity(engine::Vector3::zero());
        body->set_velocity(engine::Vector3::zero());
    }
}

}  // namespace game

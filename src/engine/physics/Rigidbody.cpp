/*
 * Keeps a body's settings and motion in its own fields and works on a Bullet body as well while
 * _proxy is set. Pose and velocity getters prefer Bullet's value and fall back to the transform or
 * the stored field. Pose setters go the other way: they write the transform and then sync the
 * world, so Bullet follows it. Forces, torques and moves are only recorded here, for the physics
 * world to apply at its step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <cmath>

namespace engine {
namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Zeroes the axes that c freezes, reading the rotation flags or the position flags as asked. With
// only FreezePositionY set, (1, 2, 3) becomes (1, 0, 3) as a velocity but is unchanged as an
// angular velocity.
Vector3 Masked(Vector3 v, RigidbodyConstraints c, bool rotation) {
    auto x = rotation ? RigidbodyConstraints::FreezeRotationX : RigidbodyConstraints::FreezePositionX;
    auto y = rotation ? RigidbodyConstraints::FreezeRotationY : RigidbodyConstraints::FreezePositionY;
    auto z = rotation ? RigidbodyConstraints::FreezeRotationZ : RigidbodyConstraints::FreezePositionZ;
    if (HasFlag(c, x)) v.x = 0;
    if (HasFlag(c, y)) v.y = 0;
    if (HasFlag(c, z)) v.z = 0;
    return v;
}

}  // namespace

// A copy gets the settings and none of the Bullet state.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      _velocity(other.velocity()),
      _angularVelocity(other.angularVelocity()),
      _maxAngularVelocity(other._maxAngularVelocity),
      _mass(other._mass),
      _drag(other._drag),
      _angularDrag(other._angularDrag),
      _useGravity(other._useGravity),
      _isKinematic(other._isKinematic),
      _detectCollisions(other._detectCollisions),
      _constraints(other._constraints),
      _interpolation(other._interpolation),
      _collisionDetection(other._collisionDetection) {}

// Asks for Existing() because Get() would create a world just to remove a body from it, for
// instance after the world was released.
Rigidbody::~Rigidbody() {
    if (_proxy)
        if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveBody(this);
}

void Rigidbody::OnEnabled() { PhysicsWorld::Get().AddBody(this); }

void Rigidbody::OnDisabled() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveBody(this);
}

Vector3 Rigidbody::position() const {
    if (_proxy) return FromBt(_proxy->body->getWorldTransform().getOrigin());
    return transform() ? transform()->position() : Vector3::zero();
}

void Rigidbody::set_position(Vector3 value) {
    if (!Finite(value) || !transform()) return;
    transform()->set_position(value);
    // Syncs at once because position() reads the Bullet body while there is one, and would
    // otherwise still give the old place.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Sync();
}

Quaternion Rigidbody::rotation() const {
    if (_proxy) return FromBt(_proxy->body->getWorldTransform().getRotation());
    return transform() ? transform()->rotation() : Quaternion::identity();
}

void Rigidbody::set_rotation(Quaternion value) {
    if (!transform()) return;
    transform()->set_rotation(value);
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Sync();
}

Vector3 Rigidbody::velocity() const { return _proxy ? FromBt(_proxy->body->getLinearVelocity()) : _velocity; }

void Rigidbody::set_velocity(Vector3 value) {
    if (!Finite(value)) return;
    value = Masked(value, _constraints, false);
    _velocity = value;
    if (_proxy && !_isKinematic) {
        _proxy->body->setLinearVelocity(ToBt(value));
        WakeUp();
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return _proxy ? FromBt(_proxy->body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::set_angularVelocity(Vector3 value) {
    if (!Finite(value)) return;
    value = Masked(value, _constraints, true);
    // Runs after masking, so frozen axes do not use up the limit. The direction is kept: with the
    // default limit of 7, (0, 10, 0) becomes (0, 7, 0).
    if (value.sqrMagnitude() > _maxAngularVelocity * _maxAngularVelocity) value = value.normalized() * _maxAngularVelocity;
    _angularVelocity = value;
    if (_proxy && !_isKinematic) {
        _proxy->body->setAngularVelocity(ToBt(value));
        WakeUp();
    }
}

void Rigidbody::set_maxAngularVelocity(float value) {
    if (std::isfinite(value) && value >= 0) _maxAngularVelocity = value;
}

void Rigidbody::set_mass(float value) {
    // Zero is refused because AddForce divides by the mass; NaN needs the isfinite test, as it
    // would pass the comparison.
    if (!std::isfinite(value) || value <= 0) return;
    _mass = value;
    if (_proxy) PhysicsWorld::Get().ApplyBodySettings(*_proxy);
}

void Rigidbody::set_drag(float value) {
    if (std::isfinite(value) && value >= 0) _drag = value;
}

void Rigidbody::set_angularDrag(float value) {
    if (std::isfinite(value) && value >= 0) _angularDrag = value;
}

void Rigidbody::set_useGravity(bool value) {
    _useGravity = value;
    if (_proxy) PhysicsWorld::Get().ApplyBodySettings(*_proxy);
}

void Rigidbody::set_isKinematic(bool value) {
    if (_isKinematic == value) return;
    _isKinematic = value;
    if (!_proxy) return;
    btRigidBody* rb = _proxy->body.get();
    if (value) {
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
        // Bullet derives a kinematic body's velocity from the gap between its interpolation
        // transform and its current one, so the two are made equal to start it at rest.
        rb->setInterpolationWorldTransform(rb->getWorldTransform());
    }
    PhysicsWorld::Get().ApplyBodySettings(*_proxy);
}

void Rigidbody::set_detectCollisions(bool value) {
    _detectCollisions = value;
    if (_proxy) PhysicsWorld::Get().ApplyBodySettings(*_proxy);
}

void Rigidbody::set_constraints(RigidbodyConstraints value) {
    // Drops bits that name no axis, so a raw value of 3 is stored as 2, FreezePositionX.
    _constraints = value & RigidbodyConstraints::FreezeAll;
    if (!_proxy) return;
    PhysicsWorld::Get().ApplyBodySettings(*_proxy);
    btRigidBody* rb = _proxy->body.get();
    // Must follow ApplyBodySettings, which takes in the new constraints: a factor of 0 on a frozen
    // axis then stops motion already under way along it.
    rb->setLinearVelocity(rb->getLinearVelocity() * rb->getLinearFactor());
    rb->setAngularVelocity(rb->getAngularVelocity() * rb->getAngularFactor());
}

// Sets or clears all three rotation axes together, including one frozen on its own earlier;
// position flags are kept.
void Rigidbody::set_freezeRotation(bool value) {
    set_constraints(value ? (_constraints | RigidbodyConstraints::FreezeRotation)
                          : (_constraints & ~RigidbodyConstraints::FreezeRotation));
}

void Rigidbody::set_collisionDetectionMode(CollisionDetectionMode value) {
    _collisionDetection = value;
    if (_proxy) PhysicsWorld::Get().ApplyBodySettings(*_proxy);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!Finite(force) || _isKinematic) return;
    const float dt = Time::fixedDeltaTime();
    // Each mode is reduced to a velocity change, so calls of different modes can share one sum.
    // With mass 2 and a step of 0.02, a Force of 100 adds 1 and an Impulse of 100 adds 50.
    switch (mode) {
        case ForceMode::Force: _pendingLinear += force * (dt / _mass); break;
        case ForceMode::Acceleration: _pendingLinear += force * dt; break;
        case ForceMode::Impulse: _pendingLinear += force / _mass; break;
        case ForceMode::VelocityChange: _pendingLinear += force; break;
    }
    // Cancels an earlier Sleep, even when the force is zero.
    WakeUp();
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!Finite(torque) || _isKinematic) return;
    const float dt = Time::fixedDeltaTime();
    // Force and Impulse are summed apart, as angular momentum, because turning them into angular
    // velocity takes the body's inertia; the other two modes are already velocity changes.
    switch (mode) {
        case ForceMode::Force: _pendingAngularImpulse += torque * dt; break;
        case ForceMode::Impulse: _pendingAngularImpulse += torque; break;
        case ForceMode::Acceleration: _pendingAngularVelocity += torque * dt; break;
        case ForceMode::VelocityChange: _pendingAngularVelocity += torque; break;
    }
    WakeUp();
}

void Rigidbody::MovePosition(Vector3 value) {
    if (!Finite(value)) return;
    // Overwrites a move still waiting, so the last call before the step wins.
    _movePosition = value;
    _hasMovePosition = true;
    WakeUp();
}

void Rigidbody::MoveRotation(Quaternion value) {
    _moveRotation = Quaternion::Normalize(value);
    _hasMoveRotation = true;
    WakeUp();
}

void Rigidbody::Sleep() {
    // Recorded even without a Bullet body, where IsSleeping has only this flag to go by.
    _sleepRequested = true;
    if (!_proxy) return;
    btRigidBody* rb = _proxy->body.get();
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    // Forced because Bullet's plain setActivationState is ignored on a body in
    // DISABLE_DEACTIVATION, the state WakeUp leaves it in.
    rb->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    _sleepRequested = false;
    // This state keeps Bullet from putting a slow body to sleep by itself.
    if (_proxy) _proxy->body->forceActivationState(DISABLE_DEACTIVATION);
}

bool Rigidbody::IsSleeping() const {
    if (!_proxy) return _sleepRequested;
    int state = _proxy->body->getActivationState();
    return state == ISLAND_SLEEPING || state == WANTS_DEACTIVATION;
}

}  // namespace engine

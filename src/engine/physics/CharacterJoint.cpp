/*
 * Ties a joint's enabled state to its constraint in the physics world: enabling adds it, disabling
 * or destruction removes it. Removal goes through Existing(), so it copes with there being no
 * world.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

// `_proxy` is left out, so a copy starts with none until it is enabled.
CharacterJoint::CharacterJoint(const CharacterJoint& other)
    : Behaviour(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      axis(other.axis),
      swingAxis(other.swingAxis),
      lowTwistLimit(other.lowTwistLimit),
      highTwistLimit(other.highTwistLimit),
      swing1Limit(other.swing1Limit),
      swing2Limit(other.swing2Limit),
      enableCollision(other.enableCollision) {}

CharacterJoint::~CharacterJoint() {
    if (_proxy)
        if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveJoint(this);
}

void CharacterJoint::OnEnabled() { PhysicsWorld::Get().AddJoint(this); }

void CharacterJoint::OnDisabled() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveJoint(this);
}

}  // namespace engine

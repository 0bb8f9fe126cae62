#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;
struct JointProxy;

// A ball joint with twist and swing limits, joining the Rigidbody on its own object to
// `connectedBody` (or to the world when empty). Anchor and axes are in the object's local space;
// the connected side keeps the relative pose it has when the joint is built. Limits in degrees
// (approximated by a cone-twist constraint). Changing fields after the joint was built takes
// effect when it is next enabled.
class CharacterJoint : public Behaviour {
public:
    CharacterJoint() = default;
    CharacterJoint(const CharacterJoint& other);
    ~CharacterJoint() override;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor;
    Vector3 axis = Vector3::right();
    Vector3 swingAxis = Vector3::up();
    float lowTwistLimit = -20;
    float highTwistLimit = 70;
    float swing1Limit = 40;
    float swing2Limit = 40;
    bool enableCollision = false;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    JointProxy* _proxy = nullptr;
};

}  // namespace engine

#pragma once

#include "core/TavikBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

#include <limits>
#include <string>
#include <vector>

namespace engine {
class CharacterJoint;
class Collider;
}  // namespace engine

namespace game {

class BaseCharacterController;

// Turns an animated skeleton into a physics-driven body and back. Sits on the skeleton's root
// (the object with the animator), below the character's own object. Every cached body, joint
// and collider is held by handle: one destroyed meanwhile is simply skipped.
class BaseRagdollBehavior : public TavikBehavior {
public:
    enum class TransitionType : int { None = 0, Smooth = 1, Animated = 2 };
    enum class RagdollState : int { Animator = 0, Ragdoll = 1, Blend = 2 };
    enum class ColliderState : int { Disabled = 0, Enabled = 1, Trigger = 2 };

    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation = engine::Quaternion::identity();
    };

    BaseRagdollBehavior() = default;
    BaseRagdollBehavior(const BaseRagdollBehavior& other) = default;
    ~BaseRagdollBehavior() override = default;

    TransitionType transitionType = TransitionType::Animated;
    RagdollState ragdollState = RagdollState::Animator;
    float transitionDuration = 0.5f;
    std::string frontAnimation = "Get Up Front";
    std::string backAnimation = "Get Up Back";
    // What the bone colliders are while not ragdolling.
    ColliderState collidersInitialState = ColliderState::Disabled;
    // Never switched by this component.
    std::vector<engine::Ref<engine::Collider>> ignoreColliders;
    bool moveParent = true;
    bool disableParentRigidbody = true;
    bool disableParentColliders = true;
    engine::Ref<engine::Transform> head, hips, spine;
    engine::Ref<engine::Transform> leftShoulder, leftArm, leftForeArm, leftHand;
    engine::Ref<engine::Transform> rightShoulder, rightArm, rightForeArm, rightHand;
    engine::Ref<engine::Transform> leftUpLeg, leftLeg, leftFoot;
    engine::Ref<engine::Transform> rightUpLeg, rightLeg, rightFoot;

    void OnCreate() override;
    virtual void GetParentColliders();
    // From the humanoid avatar, else by bone names.
    virtual void GetBodyParts();
    virtual void Enable();
    virtual void Disable();
    // Only while the game runs, and only when `enable` differs from the last state given.
    virtual void SetRagdoll(bool enable);
    virtual void PushAll(engine::Vector3 force, engine::ForceMode mode);
    // Pushes the one body nearest to `origin`.
    virtual void PushFrom(engine::Vector3 origin, engine::Vector3 force, engine::ForceMode mode);
    virtual float GetTotalMass();
    virtual void StoreBonesData();
    virtual void SetRigidbodies(bool enable);
    virtual void Transition(bool enable);
    void OnFrame() override;
    virtual void MoveParent();
    // The fade back, after the animator has posed the bones.
    void OnLateFrame() override;
    virtual void StopBlending();
    virtual void ResetParentPosition();
    virtual void SetParentState(bool enable);
    virtual void GetUpAnimation();
    void SnapToGround();
    bool HasAllBodyParts() const;
    // Run on this component: waits for rest, then bakes.
    engine::Routine BakeWhenImmobile(float threshold);
    // Ends the component's life: a static copy of the body remains in the level scene.
    void Bake();

    bool isRagdolling() const { return _isRagdolling; }
    engine::Rigidbody* parentRigidbody() const { return _parentRigidbody.Get(); }
    bool parentRigidbodyIsSelf() const { return _parentRigidbodyIsSelf; }
    const std::vector<engine::Ref<engine::Rigidbody>>& rigidbodies() const { return _rigidbodies; }
    const std::vector<engine::Ref<engine::Collider>>& colliders() const { return _colliders; }
    const std::vector<engine::Ref<engine::Collider>>& parentColliders() const { return _parentColliders; }
    const std::vector<engine::Ref<engine::Transform>>& bones() const { return _bones; }
    const std::vector<Pose>& bonesPoses() const { return _bonesPoses; }
    float blendTime() const { return _blendTime; }

protected:
    bool _isRagdolling = false;
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
    std::vector<engine::Ref<engine::CharacterJoint>> _joints;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::Rigidbody> _parentRigidbody;
    engine::Vector3 _parentInitialHeight;
    std::vector<engine::Ref<engine::Collider>> _parentColliders;
    std::vector<engine::Ref<engine::Transform>> _bones;
    std::vector<Pose> _bonesPoses;
    std::vector<Pose> _bonesLocalPoses;
    Pose _hipsInitialPose;
    engine::Vector3 _feetInitialPosition;
    float _blendTime = std::numeric_limits<float>::infinity();
    bool _rootMotion = false;
    engine::AnimatorUpdateMode _animatorUpdateMode = engine::AnimatorUpdateMode::Normal;
    engine::Ref<BaseCharacterController> _characterController;
    bool _parentRigidbodyIsSelf = false;
    float _mass = 1, _drag = 0, _angularDrag = 0.05f;
    bool _useGravity = true, _isKinematic = false;
    engine::RigidbodyInterpolation _interpolation = engine::RigidbodyInterpolation::None;
    engine::CollisionDetectionMode _collisionDetection = engine::CollisionDetectionMode::Discrete;
    engine::RigidbodyConstraints _constraints = engine::RigidbodyConstraints::None;

private:
    void FillLists(bool bones, bool bodies, bool joints, bool colliders);
    bool IsIgnored(const engine::Collider* collider) const;
    bool IsParentCollider(const engine::Collider* collider) const;
};

}  // namespace game

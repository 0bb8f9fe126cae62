/*
 * Switches a character between being posed by its animator and falling as a physics ragdoll, and
 * can freeze the fallen body into one static mesh. OnCreate gathers the lists of bones, bodies,
 * joints and colliders that the other methods share, and puts the bodies in their animated state.
 * SetRagdoll then drives each switch through Transition, SetParentState and SetRigidbodies. A
 * blended return is only started there; OnLateFrame carries it on over the next frames and
 * StopBlending ends it. Stored poses are matched to bones by list index, so the bone list must
 * stay unchanged during a blend.
 */
#include "characters/BaseRagdollBehavior.h"

#include "characters/BaseCharacterController.h"
#include "core/GameData.h"
#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"

#include "engine/anim/Avatar.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/CombineInstance.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace game {

namespace {

// The controller keeps its body behind a protected handle; this hands it a new one.
std::string Lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The size test must come first: without it the subtraction would wrap around for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Walks depth first and puts the starting transform at index 0, which lets callers skip it by
// starting at 1. An inactive child is left out with its whole subtree; the starting transform
// itself is not tested.
void CollectActiveTransforms(engine::Transform* transform, std::vector<engine::Ref<engine::Transform>>& out) {
    out.emplace_back(transform);
    for (engine::Transform* child : transform->children())
        if (child->gameObject()->activeInHierarchy()) CollectActiveTransforms(child, out);
}

template <class T>
std::vector<engine::Ref<T>> ActiveComponents(engine::GameObject* root) {
    std::vector<engine::Ref<T>> out;
    for (T* component : root->GetComponentsInChildren<T>(false)) out.emplace_back(component);
    return out;
}

template <class T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& entry) { return entry.Get() == item; });
}

// Horizontal unit direction, or zero when the two points lie almost straight above each other and
// there is no length to divide by.
engine::Vector3 FlatDirection(engine::Vector3 from, engine::Vector3 to) {
    engine::Vector3 d = to - from;
    d.y = 0;
    const float length = d.magnitude();
    return length <= 0.00001f ? engine::Vector3::zero() : d / length;
}

}  // namespace

// Rebuilds only the lists whose flag is set, so a caller can refill one without disturbing the
// order of the others.
void BaseRagdollBehavior::FillLists(bool bones, bool bodies, bool joints, bool colliders) {
    engine::GameObject* self = gameObject();
    if (!self) return;
    if (bones) {
        _bones.clear();
        CollectActiveTransforms(self->transform(), _bones);
    }
    if (bodies) _rigidbodies = ActiveComponents<engine::Rigidbody>(self);
    if (joints) _joints = ActiveComponents<engine::CharacterJoint>(self);
    if (colliders) _colliders = ActiveComponents<engine::Collider>(self);
}

bool BaseRagdollBehavior::IsIgnored(const engine::Collider* collider) const {
    return Contains(ignoreColliders, collider);
}

bool BaseRagdollBehavior::IsParentCollider(const engine::Collider* collider) const {
    return Contains(_parentColliders, collider);
}

void BaseRagdollBehavior::OnCreate() {
    _characterController = GetComponentInParent<BaseCharacterController>(true);
    _animator = GetComponent<engine::Animator>();
    _parent = transform()->parent();
    engine::Rigidbody* body = GetComponentInParent<engine::Rigidbody>(true);
    _parentRigidbody = body;
    // The nearest body may sit on this very object instead of on a parent. SetParentState,
    // ResetParentPosition and SnapToGround each treat that case differently.
    _parentRigidbodyIsSelf = body && body->gameObject() == gameObject();
    FillLists(true, true, true, true);
    // Only the height difference is kept: a parent at y 1 over a ragdoll at y 0 gives (0, 1, 0).
    if (engine::Transform* parent = _parent.Get())
        _parentInitialHeight = engine::Vector3(0, parent->position().y - transform()->position().y, 0);
    // A spine that is already assigned marks the body parts as set up, and the search is skipped
    // so that it does not overwrite them.
    if (!spine) GetBodyParts();
    // Needs the collider list from FillLists, and must come before SetRigidbodies, which skips the
    // parent colliders found here.
    GetParentColliders();
    SetRigidbodies(false);
}

// Fills the body part references from the avatar when it is humanoid, otherwise by searching the
// names of the active children. It fetches the animator itself and so does not depend on OnCreate
// having done so.
void BaseRagdollBehavior::GetBodyParts() {
    _animator = GetComponent<engine::Animator>();
    engine::Animator* anim = _animator.Get();
    if (anim && anim->isHuman()) {
        using B = engine::HumanBodyBones;
        auto bone = [anim](B which) { return engine::Ref<engine::Transform>(anim->GetBoneTransform(which)); };
        spine = bone(B::Spine);
        head = bone(B::Head);
        hips = bone(B::Hips);
        leftShoulder = bone(B::LeftShoulder);
        rightShoulder = bone(B::RightShoulder);
        leftArm = bone(B::LeftUpperArm);
        rightArm = bone(B::RightUpperArm);
        leftForeArm = bone(B::LeftLowerArm);
        rightForeArm = bone(B::RightLowerArm);
        leftHand = bone(B::LeftHand);
        rightHand = bone(B::RightHand);
        leftUpLeg = bone(B::LeftUpperLeg);
        rightUpLeg = bone(B::RightUpperLeg);
        leftLeg = bone(B::LeftLowerLeg);
        rightLeg = bone(B::RightLowerLeg);
        leftFoot = bone(B::LeftFoot);
        rightFoot = bone(B::RightFoot);
    } else {
        std::vector<engine::Ref<engine::Transform>> all;
        CollectActiveTransforms(transform(), all);
        // Starts at 1 to keep the object's own name out of the search. When several names match
        // the same part, the last one visited wins.
        for (size_t i = 1; i < all.size(); ++i) {
            engine::Transform* t = all[i].Get();
            const std::string n = Lower(t->gameObject()->name);
            const bool left = Has(n, "left");
            const bool right = Has(n, "right");
            if (Has(n, "hip")) hips = t;
            // Leaves out end markers above the skull: "HeadTop" contains "head" but also "top".
            if (Has(n, "head") && !Has(n, "top")) head = t;
            if (Has(n, "shoulder")) {
                if (right) rightShoulder = t;
                if (left) leftShoulder = t;
            }
            // The name "LeftForeArm" also contains "arm", so without the exclusion a forearm could
            // replace the upper arm.
            if (Has(n, "arm") && !Has(n, "forearm")) {
                if (right) rightArm = t;
                if (left) leftArm = t;
            }
            if (Has(n, "forearm")) {
                if (right) rightForeArm = t;
                if (left) leftForeArm = t;
            }
            // Finger bones often carry the hand's name as a prefix: "LeftHand" passes,
            // "LeftHandIndex1" does not.
            if (Has(n, "hand") && EndsWith(n, "hand")) {
                if (left) leftHand = t;
                if (right) rightHand = t;
            }
            if (Has(n, "upleg")) {
                if (right) rightUpLeg = t;
                if (left) leftUpLeg = t;
            }
            // The name "LeftUpLeg" contains "leg" as well and would otherwise be taken for the
            // lower leg.
            if (Has(n, "leg") && !Has(n, "upleg")) {
                if (right) rightLeg = t;
                if (left) leftLeg = t;
            }
            if (Has(n, "foot")) {
                if (left) leftFoot = t;
                if (right) rightFoot = t;
            }
        }
    }
    TavikUtilities::SetDirty(this);
}

// Collects the colliders that belong to the parent body itself, by asking each one which body it
// is attached to. Colliders of bones with bodies of their own are therefore not included, nor are
// those listed in ignoreColliders.
void BaseRagdollBehavior::GetParentColliders() {
    engine::Rigidbody* body = _parentRigidbody.Get();
    if (!body) return;
    std::vector<engine::Ref<engine::Collider>> list;
    for (engine::Collider* collider : body->gameObject()->GetComponentsInChildren<engine::Collider>(true))
        if (collider->attachedRigidbody() == body && !IsIgnored(collider)) list.emplace_back(collider);
    // In this state the bone colliders stay solid while the character is animated, so they would
    // push against the parent's colliders that surround them. A collider found in both lists is
    // skipped, which avoids pairing it with itself.
    if (collidersInitialState == ColliderState::Enabled) {
        for (auto& own : _colliders) {
            if (!own || Contains(list, own.Get())) continue;
            for (auto& parentCollider : list)
                if (parentCollider) engine::Physics::IgnoreCollision(own.Get(), parentCollider.Get());
        }
    }
    _parentColliders = std::move(list);
}

void BaseRagdollBehavior::Enable() {
    SetRagdoll(true);
}

void BaseRagdollBehavior::Disable() {
    SetRagdoll(false);
}

// Does nothing when the requested state is already active, so repeated calls do not store poses or
// body settings a second time.
void BaseRagdollBehavior::SetRagdoll(bool enable) {
    // The running application, not the match state: a body may fall in a menu or after the end.
    if (!engine::Application::isPlaying() || enable == _isRagdolling) return;
    // The order matters. Transition reads the fallen pose before the bodies are frozen, and
    // SetParentState removes or recreates the body on this object before SetRigidbodies walks the
    // list. The flag changes last.
    Transition(enable);
    SetParentState(enable);
    SetRigidbodies(enable);
    _isRagdolling = enable;
}

// Each body receives the full force, so the total push grows with the number of bodies.
void BaseRagdollBehavior::PushAll(engine::Vector3 force, engine::ForceMode mode) {
    for (auto& body : _rigidbodies)
        if (body) body->AddForce(force, mode);
}

// Pushes only the body whose position is closest to the origin; the distance is not measured to a
// collider's surface. On equal distances the earlier entry stays, and with no live body nothing
// happens.
void BaseRagdollBehavior::PushFrom(engine::Vector3 origin, engine::Vector3 force, engine::ForceMode mode) {
    engine::Rigidbody* nearest = nullptr;
    float best = 0;
    for (auto& entry : _rigidbodies) {
        engine::Rigidbody* body = entry.Get();
        if (!body) continue;
        const float distance = engine::Vector3::Distance(body->position(), origin);
        if (!nearest || distance < best) {
            nearest = body;
            best = distance;
        }
    }
    if (nearest) nearest->AddForce(force, mode);
}

float BaseRagdollBehavior::GetTotalMass() {
    float total = 0;
    for (auto& body : _rigidbodies)
        if (body) total += body->mass();
    return total;
}

// Records the current pose of each bone twice: in world space for the blend in OnLateFrame, and in
// local space for the immediate return in Transition.
void BaseRagdollBehavior::StoreBonesData() {
    _bonesPoses.clear();
    _bonesLocalPoses.clear();
    for (auto& entry : _bones) {
        engine::Transform* bone = entry.Get();
        if (!bone) {
            // An empty pose holds the place of a lost bone; without it, later poses would shift to
            // the wrong bones.
            _bonesPoses.push_back({});
            _bonesLocalPoses.push_back({});
            continue;
        }
        _bonesPoses.push_back({bone->position(), bone->rotation()});
        _bonesLocalPoses.push_back({bone->localPosition(), bone->localRotation()});
    }
    if (hips) _hipsInitialPose = {hips->position(), hips->rotation()};
    if (leftFoot && rightFoot) _feetInitialPosition = (leftFoot->position() + rightFoot->position()) * 0.5f;
}

// Switches the bones between physics and animation. Lists that are empty are filled again first,
// while the others are used as they stand.
void BaseRagdollBehavior::SetRigidbodies(bool enable) {
    FillLists(false, _rigidbodies.empty(), _joints.empty(), _colliders.empty());
    engine::Rigidbody* parentBody = _parentRigidbody.Get();
    for (auto& entry : _rigidbodies) {
        engine::Rigidbody* body = entry.Get();
        // The parent body is left to SetParentState, which may just have restored its settings.
        if (!body || body == parentBody) continue;
        // While animated, the bodies are kinematic so that physics does not move them against the
        // animator. Clearing the velocities keeps motion from an earlier fall out of the next one.
        body->set_isKinematic(!enable);
        body->set_velocity(engine::Vector3::zero());
        body->set_angularVelocity(engine::Vector3::zero());
        body->set_interpolation(enable ? engine::RigidbodyInterpolation::Interpolate
                                       : engine::RigidbodyInterpolation::None);
        body->set_detectCollisions(enable || collidersInitialState != ColliderState::Disabled);
    }
    for (auto& entry : _colliders) {
        engine::Collider* collider = entry.Get();
        // Parent and ignored colliders keep their own settings here.
        if (!collider || IsParentCollider(collider) || IsIgnored(collider)) continue;
        // The initial state describes the animated character. Enabled colliders stay on in both
        // modes, Trigger ones stay on but turn solid for the fall, and Disabled ones are on only
        // during the fall.
        if (enable) {
            collider->set_enabled(true);
            if (collidersInitialState == ColliderState::Trigger) collider->isTrigger = false;
        } else {
            if (collidersInitialState == ColliderState::Trigger) collider->isTrigger = true;
            collider->set_enabled(collidersInitialState != ColliderState::Disabled);
        }
    }
    for (auto& joint : _joints)
        if (joint) joint->enableCollision = enable;
}

// Takes the character's main body and colliders out of play during a fall and brings them back
// afterwards. A body on another object is only made kinematic; one on this object is destroyed and
// later rebuilt from saved values.
void BaseRagdollBehavior::SetParentState(bool enable) {
    if (disableParentRigidbody) {
        if (!_parentRigidbodyIsSelf) {
            if (engine::Rigidbody* body = _parentRigidbody.Get()) body->set_isKinematic(enable);
        } else if (enable) {
            if (engine::Rigidbody* body = _parentRigidbody.Get()) {
                // The component is about to be destroyed, so whatever the rebuilt body needs must
                // be copied now. A setting added here needs its counterpart in the branch below.
                _mass = body->mass();
                _drag = body->drag();
                _angularDrag = body->angularDrag();
                _useGravity = body->useGravity();
                _isKinematic = body->isKinematic();
                _interpolation = body->interpolation();
                _collisionDetection = body->collisionDetectionMode();
                _constraints = body->constraints();
                // Drops the reference before the destruction, so that SetRigidbodies, which runs
                // next, does not touch a body on its way out.
                std::erase_if(_rigidbodies,
                              [body](const engine::Ref<engine::Rigidbody>& r) { return r.Get() == body; });
                Destroy(body);
            }
        } else if (gameObject()) {
            auto* body = gameObject()->AddComponent<engine::Rigidbody>();
            _rigidbodies.emplace_back(body);
            body->set_mass(_mass);
            body->set_drag(_drag);
            body->set_angularDrag(_angularDrag);
            body->set_useGravity(_useGravity);
            body->set_isKinematic(_isKinematic);
            body->set_interpolation(_interpolation);
            body->set_collisionDetectionMode(_collisionDetection);
            body->set_constraints(_constraints);
            // The new body is the character's own: the bone step that follows must leave it as saved.
            _parentRigidbody = body;
            // The controller's reference went with the destroyed body, so it receives the new one
            // unless it already has another.
            if (auto* controller = _characterController.Get(); controller && !controller->rigidbody())
                controller->set_rigidbody(body);
        }
    }
    if (disableParentColliders) {
        // The bone colliders take over during the fall, and the parent's would get in their way.
        for (auto& collider : _parentColliders)
            if (collider) collider->set_enabled(!enable);
    }
}

// Starts a fall at once, or begins the return by the chosen transition type. With None the return
// is complete when this call ends; the other types leave the Blend state for OnLateFrame to
// finish.
void BaseRagdollBehavior::Transition(bool enable) {
    engine::Animator* anim = _animator.Get();
    if (enable) {
        ragdollState = RagdollState::Ragdoll;
        // A running animator would keep writing the bones that physics now has to move. Detaching
        // with the world pose kept stops parent movement from dragging the ragdoll along.
        if (anim) anim->set_enabled(false);
        transform()->SetParent(nullptr, true);
        return;
    }
    // The poses must be stored first, because the two calls after it move the root and the hips.
    StoreBonesData();
    ResetParentPosition();
    SnapToGround();
    switch (transitionType) {
        case TransitionType::None:
            // Index 0 is this object itself, whose place has just been set, so its old local pose
            // is not put back.
            for (size_t i = 1; i < _bones.size() && i < _bonesLocalPoses.size(); ++i) {
                engine::Transform* bone = _bones[i].Get();
                if (!bone) continue;
                bone->set_localRotation(_bonesLocalPoses[i].rotation);
                bone->set_localPosition(_bonesLocalPoses[i].position);
            }
            if (anim) anim->set_enabled(true);
            transform()->SetParent(_parent.Get(), true);
            ragdollState = RagdollState::Animator;
            break;
        case TransitionType::Smooth:
        case TransitionType::Animated:
            ragdollState = RagdollState::Blend;
            _blendTime = 0;
            if (anim) {
                anim->set_enabled(true);
                // Both settings are borrowed for the blend and returned by StopBlending. Root
                // motion is off meanwhile, since the blend places the root itself.
                _rootMotion = anim->applyRootMotion;
                _animatorUpdateMode = anim->updateMode;
                anim->applyRootMotion = false;
                anim->updateMode = engine::AnimatorUpdateMode::Normal;
            }
            // Comes after the animator is switched on again, since it plays a state on it.
            if (transitionType == TransitionType::Animated) GetUpAnimation();
            break;
    }
}

void BaseRagdollBehavior::ResetParentPosition() {
    if (!hips || !leftFoot || !rightFoot) return;
    engine::Transform* self = transform();
    const engine::Vector3 h = hips->position();
    if (_parentRigidbodyIsSelf) {
        // Moves the root under the hips without moving the hips in the world. With the root at x 0
        // and the hips at x 3, c is 3: the hips go to 0, then the root moves to 3 and carries them
        // back to 3.
        const engine::Vector3 c(h.x - self->position().x, 0, h.z - self->position().z);
        hips->set_position(hips->position() - c);
        self->set_position(self->position() + c);
        return;
    }
    const engine::Vector3 c(h.x - _hipsInitialPose.position.x, 0, h.z - _hipsInitialPose.position.z);
    hips->set_position(hips->position() - c);
    self->set_position(self->position() + c);
    if (engine::Rigidbody* body = _parentRigidbody.Get())
        body->transform()->set_position(body->transform()->position() + c);
}

void BaseRagdollBehavior::SnapToGround() {
    engine::Transform* self = transform();
    const engine::Vector3 o = self->position();
    // Falls back to the current height when there are no hips or the ray meets no walkable ground
    // within 200 units.
    float g = o.y;
    if (hips) {
        auto* data = gameData();
        const int mask = data && data->walkableLayerMask ? data->walkableLayerMask->value().value : 0;
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(hips->position(), engine::Vector3::down(), hit, 200, mask)) g = hit.point.y;
    }
    if (_parentRigidbodyIsSelf) {
        // The root drops to the ground and the hips are shifted back by the same amount. From y 1
        // to ground at 0 the root carries the hips down by 1, and subtracting -1 lifts them again.
        self->set_position({o.x, g, o.z});
        if (hips) hips->set_position(hips->position() - engine::Vector3(0, g - o.y, 0));
    }
    engine::Rigidbody* body = _parentRigidbody.Get();
    if (body && self->parent() != _parent.Get())
        body->transform()->set_position(self->position() + _parentInitialHeight);
}

void BaseRagdollBehavior::OnFrame() {
    MoveParent();
}

// Keeps the parent body's object at the hips during a fall. Without it the detached ragdoll could
// end up far from the parent it belongs to.
void BaseRagdollBehavior::MoveParent() {
    engine::Rigidbody* body = _parentRigidbody.Get();
    if (ragdollState != RagdollState::Ragdoll || !moveParent || !hips || !body) return;
    body->transform()->set_position(hips->position());
}

// Runs late in the frame so that it can mix the stored ragdoll pose over the pose the animator has
// written. Without hips or a head it does not act.
void BaseRagdollBehavior::OnLateFrame() {
    if (!hips || !head || ragdollState != RagdollState::Blend) return;
    if (_blendTime > transitionDuration) {
        StopBlending();
        return;
    }
    SnapToGround();
    engine::Transform* self = transform();
    if (leftFoot && rightFoot) {
        const engine::Vector3 f = (leftFoot->position() + rightFoot->position()) * 0.5f;
        const engine::Vector3 from = FlatDirection(f, head->position());
        const engine::Vector3 to = FlatDirection(_feetInitialPosition, head->position());
        self->set_rotation(self->rotation() * engine::Quaternion::FromToRotation(from, to));
    }
    // The share of the stored pose falls from 1 to 0: with a duration of 0.5 and 0.1 elapsed it is
    // 0.8.
    const float w = std::clamp(1.0f - _blendTime / transitionDuration, 0.0f, 1.0f);
    for (size_t i = 0; i < _bones.size() && i < _bonesPoses.size(); ++i) {
        engine::Transform* bone = _bones[i].Get();
        if (!bone) continue;
        // Only the hips blend their position. The other bones blend rotation alone, which keeps
        // their distances to their parent bones and so the shape of the limbs.
        if (bone == hips.Get()) bone->set_position(engine::Vector3::Lerp(bone->position(), _bonesPoses[i].position, w));
        bone->set_rotation(engine::Quaternion::Slerp(bone->rotation(), _bonesPoses[i].rotation, w));
    }
    // Time is added after the mixing, so the first blended frame shows the stored pose at full
    // weight.
    _blendTime += engine::Time::deltaTime();
}

void BaseRagdollBehavior::StopBlending() {
    engine::Transform* self = transform();
    if (engine::Transform* parent = _parent.Get()) {
        // The parent takes the ragdoll's rotation before the attachment. As attaching keeps the
        // world pose, the other order would turn the ragdoll along with the parent.
        parent->set_rotation(self->rotation());
        self->SetParent(parent, true);
    }
    if (engine::Animator* anim = _animator.Get()) {
        anim->set_enabled(true);
        anim->applyRootMotion = _rootMotion;
        anim->updateMode = _animatorUpdateMode;
    }
    ragdollState = RagdollState::Animator;
}

void BaseRagdollBehavior::GetUpAnimation() {
    if (!head) return;
    // A head whose forward axis points below the horizon means the character lies on its front; an
    // exactly level one counts as lying on its back.
    const bool faceDown = engine::Vector3::Dot(head->forward(), engine::Vector3::down()) > 0;
    const std::string& name = faceDown ? frontAnimation : backAnimation;
    engine::Animator* anim = _animator.Get();
    if (!name.empty() && anim) anim->Play(name, -1, 0);
}

bool BaseRagdollBehavior::HasAllBodyParts() const {
    return head && hips && spine && leftShoulder && leftArm && leftForeArm && leftHand && rightShoulder && rightArm &&
           rightForeArm && rightHand && leftUpLeg && leftLeg && leftFoot && rightUpLeg && rightLeg && rightFoot;
}

// Waits until the ragdoll has come to rest and then replaces it with a static mesh. The threshold
// must be above 0, because the summed speed can reach 0 but not fall below it.
engine::Routine BaseRagdollBehavior::BakeWhenImmobile(float threshold) {
    // SetRigidbodies clears the velocities when a fall starts, so an immediate test would take a
    // body that has not begun to move for one at rest.
    co_await engine::NextPhysicsStep();
    co_await engine::NextPhysicsStep();
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(false)) {
        for (const std::shared_ptr<engine::Material>& material : renderer->materials()) {
            if (!material) continue;
            // A tween still running on the material could write its colour again after the
            // emission is cleared.
            engine::Tweens::Kill(material.get(), false);
            material->DisableKeyword("_EMISSION");
            material->SetColor("_EmissionColor", engine::Color(0, 0, 0, 1));
        }
    }
    co_await engine::Until([this, threshold] {
        // The speeds of all bodies are added up: ten bodies at 0.05 give 0.5, so the threshold has
        // to suit the number of bodies.
        float speeds = 0;
        for (auto& body : _rigidbodies)
            if (body) speeds += body->velocity().magnitude();
        return speeds < threshold;
    });
    Bake();
}

// Merges the active renderers, in their current pose, into one mesh on a new object and destroys
// this one. References to the ragdoll must not be used after it.
void BaseRagdollBehavior::Bake() {
    engine::GameObject* self = gameObject();
    if (!self) return;
    std::vector<engine::Renderer*> renderers = self->GetComponentsInChildren<engine::Renderer>(false);
    std::vector<std::shared_ptr<engine::Material>> materials;
    auto result = std::make_shared<engine::Mesh>();
    std::vector<engine::CombineInstance> entries;
    for (engine::Renderer* renderer : renderers) {
        renderer->gameObject()->SetActive(true);
        std::shared_ptr<const engine::Mesh> mesh;
        if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) {
            auto baked = std::make_shared<engine::Mesh>();
            // A skinned mesh is stored in its rest shape, so the bent pose has to be baked into a
            // plain mesh before it can be combined.
            skinned->BakeMesh(*baked, true);
            mesh = baked;
        } else if (dynamic_cast<engine::MeshRenderer*>(renderer)) {
            if (auto* filter = renderer->GetComponent<engine::MeshFilter>()) mesh = filter->sharedMesh();
        }
        for (const auto& material : renderer->materials()) materials.push_back(material);
        if (mesh)
            for (int i = 0; i < mesh->subMeshCount(); ++i) entries.push_back({mesh, i, renderer->localToWorldMatrix()});
        renderer->gameObject()->SetActive(false);
    }
    // Sub-meshes are kept apart instead of merged, because the new renderer takes a list of
    // materials. The entries carry world matrices, so no pose is copied to the new object.
    result->CombineMeshes(entries, false);
    auto* baked = engine::GameObject::Create(self->name);
    TavikExtensions::MoveToLevelScene(baked);
    baked->AddComponent<engine::MeshFilter>()->set_sharedMesh(result);
    baked->AddComponent<engine::MeshRenderer>()->set_sharedMaterials(materials);
    Destroy(self);
}

}  // namespace game

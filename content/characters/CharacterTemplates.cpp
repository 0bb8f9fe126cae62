/*
 * Builds the character and camera object trees in code and registers each finished tree as a
 * template. Both characters come from one body builder and differ in whether they get the rotation
 * ability and in which input component is added to the returned controller's object. The camera
 * rig and the follow camera share one chain of nested objects with the lens at its end. Each tree
 * is completed, components and settings included, before it is handed to the registry.
 */
#include "content/characters/CharacterTemplates.h"

#include "battle/units/CharacterController.h"
#include "characters/BaseCharacterState.h"
#include "characters/BaseGravityAbility.h"
#include "characters/BaseGroundedAbility.h"
#include "characters/BaseRotationAbility.h"
#include "characters/BaseSimpleMoveAbility.h"
#include "characters/camera/BaseCameraFollowPosition.h"
#include "characters/camera/BaseCameraManager.h"
#include "characters/camera/BaseVirtualCamera.h"
#include "characters/inputs/CrowdInputs.h"
#include "characters/inputs/JoystickInputs.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <memory>

namespace content {

namespace {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* child = engine::GameObject::CreateDetached(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// Each state is an object of its own under "States", with its name on the object and its layer in
// the component. Idle alone asks to be active by default.
game::BaseCharacterState* State(engine::GameObject* states, const std::string& name, const std::string& layer,
                                bool byDefault = false) {
    auto* state = Child(states, name)->AddComponent<game::BaseCharacterState>();
    state->layerName = layer;
    state->isActiveByDefault = byDefault;
    return state;
}

// A capsule body 2 high standing on its origin, turning about Y only, with the framework's
// states and the abilities that run in every state.
game::CharacterController* Body(const std::string& name, bool withRotation) {
    auto* root = engine::GameObject::CreateDetached(name);
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->set_constraints(engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ);
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    // The centre must stay at half the height: 1 - 2 / 2 = 0 puts the capsule's foot at the
    // origin. A new height without a new centre would sink or lift the body.
    capsule->center = {0, 1, 0};
    capsule->radius = 0.5f;
    capsule->height = 2;
    // Movement sets the velocity each step: ground friction would only eat into it.
    static const auto slippery = [] {
        auto material = std::make_shared<engine::PhysicMaterial>();
        material->name = "Character";
        material->dynamicFriction = material->staticFriction = 0;
        // With Minimum the smaller coefficient counts: 0 against a ground of 0.6 gives 0, where an
        // average would give 0.3.
        material->frictionCombine = engine::PhysicMaterialCombine::Minimum;
        return material;
    }();
    // The material is made on the first call and shared by both bodies, so changing it for one
    // changes it for the other.
    capsule->sharedMaterial = slippery;
    auto* controller = root->AddComponent<game::CharacterController>();

    auto* states = Child(root, "States");
    State(states, "Idle", "Default", true);
    State(states, "Running", "Default");
    State(states, "Dead", "Default");
    State(states, "Grounded", "Grounded");
    State(states, "Jumping", "Grounded");
    State(states, "Falling", "Grounded");

    auto* abilities = Child(root, "Abilities");
    abilities->AddComponent<game::BaseSimpleMoveAbility>();
    // A body without this ability gets nothing else here that turns it; the follower is built that
    // way.
    if (withRotation) abilities->AddComponent<game::BaseRotationAbility>();
    abilities->AddComponent<game::BaseGravityAbility>()->stopWhenGrounded = true;
    abilities->AddComponent<game::BaseGroundedAbility>();

    // No authoring tool collects the states here: list them ordered by layer name.
    for (auto* s : root->GetComponentsInChildren<game::BaseCharacterState>(true)) controller->states.emplace_back(s);
    // The sort is stable, so states of one layer keep the order in which they were collected.
    // Names compare as strings, which puts "Default" before "Grounded". It must run after the last
    // State call, or a later state would be left out of the list.
    std::stable_sort(controller->states.begin(), controller->states.end(),
                     [](const auto& a, const auto& b) { return a->layerName < b->layerName; });
    return controller;
}

// The spring holds the distance: with 10 it sits at (0, 0, -10), and the shake and camera objects
// rest on it with no offset of their own. Turning the root therefore swings the lens around it.
// The innermost object is returned so that the caller can add the camera.
engine::GameObject* RigParts(engine::GameObject* root, float springDistance) {
    auto* spring = Child(root, "Spring");
    spring->transform()->set_localPosition({0, 0, -springDistance});
    auto* shake = Child(spring, "Shake");
    return Child(shake, "Camera");
}

}  // namespace

void RegisterCharacterTemplates() {
    game::CharacterController* captain = Body("Captain", true);
    captain->gameObject()->AddComponent<game::JoystickInputs>();
    engine::AssetRegistry::AddTemplate(CaptainTemplateName, captain->gameObject());

    game::CharacterController* follower = Body("Follower", false);
    follower->gameObject()->AddComponent<game::CrowdInputs>();
    engine::AssetRegistry::AddTemplate(FollowerTemplateName, follower->gameObject());

    auto* rig = engine::GameObject::CreateDetached("Camera Manager");
    auto* lens = RigParts(rig, 10);
    // Of the two cameras built here only this one carries the tag; the follow camera's lens stays
    // untagged.
    lens->set_tag("MainCamera");
    lens->AddComponent<engine::Camera>();
    rig->AddComponent<game::BaseCameraManager>();
    engine::AssetRegistry::AddTemplate(CameraRigTemplateName, rig);

    // A root of its own: under the manager it would move with the rig that follows it.
    auto* follow = engine::GameObject::CreateDetached("Follow Virtual Camera");
    RigParts(follow, 10)->AddComponent<engine::Camera>();
    auto* virtualCamera = follow->AddComponent<game::BaseVirtualCamera>();
    virtualCamera->activateOnAwake = true;
    auto* followPosition = follow->AddComponent<game::BaseCameraFollowPosition>();
    followPosition->offset = {0, 10, -6};
    // A pitch of 50 degrees swings the spring's (0, 0, -10) to about 7.7 above and 6.4 behind the
    // root, looking down at it.
    follow->transform()->set_localRotation(engine::Quaternion::Euler(50, 0, 0));
    follow->SetActive(false);
    engine::AssetRegistry::AddTemplate(FollowCameraTemplateName, follow);
}

}  // namespace content

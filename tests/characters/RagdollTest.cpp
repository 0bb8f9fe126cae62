/*
 * Builds a small animated skeleton in code and checks the ragdoll component on it: switching
 * between animation and physics, pushing the bones, collider states, fading back and baking to a
 * static mesh. MakeSkeleton assembles the character, animator, bones and ragdoll in the order the
 * component needs and returns pointers to the parts. The tests then switch with SetRagdoll, step
 * the engine and read the bodies, colliders and transforms directly. Engine pointers kept in
 * Skeleton go stale once the component behind them is destroyed, so tests that remove parts fetch
 * them again or stop using them.
 */
#include "CharacterTestWorld.h"

#include "characters/BaseRagdollBehavior.h"
#include "core/TavikGameState.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using chartest::CharacterWorld;
using engine::Vector3;
using Ragdoll = game::BaseRagdollBehavior;

namespace {

// A small skeleton: Hips (body) -> Spine (body) -> Head (body), and two legs (bodies) ending in
// feet (plain transforms). Bodies are joined to their parent bone's body.
struct Skeleton {
    // The raw pointers are borrowed from the scene and Skeleton frees none of them; the animator
    // controller alone is held by shared ownership.
    game::CharacterController* controller = nullptr;
    engine::GameObject* root = nullptr;  // the ragdoll's object, with the animator
    Ragdoll* ragdoll = nullptr;
    engine::Rigidbody* characterBody = nullptr;
    engine::Collider* characterCollider = nullptr;
    // Filled in creation order: 0 hips, 1 spine, 2 head, 3 left upper leg, 4 right upper leg.
    // Tests index by these positions, so a new body bone inserted earlier shifts them.
    std::vector<engine::Rigidbody*> bones;
    // Runs parallel to bones: the same index gives the collider on the same object.
    std::vector<engine::Collider*> boneColliders;
    engine::Transform* hips = nullptr;
    engine::Transform* head = nullptr;
    std::shared_ptr<engine::AnimatorController> animatorController;
};

// Creates one bone under parent, offset by local. The withBody pointer is both switch and
// destination: null makes a plain transform and ignores mass, otherwise the bone gets a body and
// collider that are appended to that skeleton's lists.
engine::Transform* Bone(engine::Transform* parent, const std::string& name, Vector3 local, Skeleton* withBody,
                        float mass = 1) {
    auto* bone = engine::GameObject::Create(name);
    bone->transform()->SetParent(parent, false);
    bone->transform()->set_localPosition(local);
    if (withBody) {
        auto* body = bone->AddComponent<engine::Rigidbody>();
        body->set_mass(mass);
        auto* collider = bone->AddComponent<engine::SphereCollider>();
        collider->radius = 0.1f;
        // Looks at the direct parent only, so parents have to be created before their children.
        // The hips normally get no joint, because the model above them has no body; with
        // bodyOnRagdoll the model does have one and the hips are joined to it.
        if (auto* parentBody = parent->gameObject()->GetComponent<engine::Rigidbody>()) {
            auto* joint = bone->AddComponent<engine::CharacterJoint>();
            joint->connectedBody = parentBody;
        }
        withBody->bones.push_back(body);
        withBody->boneColliders.push_back(collider);
    }
    return bone->transform();
}

struct SkeletonOptions {
    // The character's body on the ragdoll's own object instead of the character's.
    bool bodyOnRagdoll = false;
    // Without a transition, switching off is finished inside the SetRagdoll call; the fade test
    // asks for Animated instead.
    Ragdoll::TransitionType transition = Ragdoll::TransitionType::None;
    Ragdoll::ColliderState colliders = Ragdoll::ColliderState::Disabled;
    bool ignoreFirstBoneCollider = false;
};

// Builds from the outside in: character, model with animator, optional own body, bones, and last
// the ragdoll component and its settings. The ragdoll comes after the bones so that they all exist
// when it looks for them.
Skeleton MakeSkeleton(CharacterWorld& world, const SkeletonOptions& options = {}) {
    Skeleton s;
    s.controller = world.BeginCharacter("Captain", {0, 0, 0}, !options.bodyOnRagdoll);
    auto* model = engine::GameObject::Create("Ragdoll");
    model->transform()->SetParent(s.controller->transform(), false);
    s.root = model;
    s.animatorController = std::make_shared<engine::AnimatorController>("Captain");
    auto& layer = s.animatorController->AddLayer("Base Layer");
    layer.stateMachine.AddState("Idle");
    // The fade test expects one of these two state names after switching off, so they must stay
    // spelled like this.
    layer.stateMachine.AddState("Get Up Front");
    layer.stateMachine.AddState("Get Up Back");
    model->AddComponent<engine::Animator>()->set_runtimeAnimatorController(s.animatorController);
    if (options.bodyOnRagdoll) {
        auto* body = model->AddComponent<engine::Rigidbody>();
        // The own-body test reads these settings back after the body has been removed and created
        // anew, so a value changed here must be changed there too.
        body->set_mass(70);
        body->set_drag(0.5f);
        body->set_angularDrag(2);
        body->set_useGravity(false);
        body->set_constraints(engine::RigidbodyConstraints::FreezeRotation);
        body->set_collisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        auto* capsule = model->AddComponent<engine::CapsuleCollider>();
        capsule->center = {0, 1, 0};
        s.characterBody = body;
        s.characterCollider = capsule;
    } else {
        s.characterBody = s.controller->GetComponent<engine::Rigidbody>();
        // Several tests step frames without any ground, and the character would otherwise fall
        // during them.
        s.characterBody->set_useGravity(false);
        s.characterCollider = s.controller->GetComponent<engine::Collider>();
    }
    // The body masses are 10 + 5 + 2 + 4 + 4 = 25, the total that the mass checks start from.
    s.hips = Bone(model->transform(), "mixamorig:Hips", {0, 1, 0}, &s, 10);
    engine::Transform* spine = Bone(s.hips, "mixamorig:Spine", {0, 0.3f, 0}, &s, 5);
    s.head = Bone(spine, "mixamorig:Head", {0, 0.4f, 0}, &s, 2);
    // A decoy for the name search: it contains "Head" just like the real head bone but must not be
    // taken for it.
    Bone(s.head, "mixamorig:HeadTop_End", {0, 0.2f, 0}, nullptr);
    engine::Transform* leftUp = Bone(s.hips, "mixamorig:LeftUpLeg", {-0.2f, -0.1f, 0}, &s, 4);
    engine::Transform* leftLeg = Bone(leftUp, "mixamorig:LeftLeg", {0, -0.4f, 0}, nullptr);
    Bone(leftLeg, "mixamorig:LeftFoot", {0, -0.4f, 0}, nullptr);
    engine::Transform* rightUp = Bone(s.hips, "mixamorig:RightUpLeg", {0.2f, -0.1f, 0}, &s, 4);
    engine::Transform* rightLeg = Bone(rightUp, "mixamorig:RightLeg", {0, -0.4f, 0}, nullptr);
    Bone(rightLeg, "mixamorig:RightFoot", {0, -0.4f, 0}, nullptr);
    engine::Transform* arm = Bone(spine, "mixamorig:LeftArm", {-0.3f, 0.2f, 0}, nullptr);
    engine::Transform* foreArm = Bone(arm, "mixamorig:LeftForeArm", {-0.3f, 0, 0}, nullptr);
    engine::Transform* hand = Bone(foreArm, "mixamorig:LeftHand", {-0.2f, 0, 0}, nullptr);
    // Another decoy, since its name contains "LeftHand" without ending in it.
    Bone(hand, "mixamorig:LeftHandIndex1", {-0.1f, 0, 0}, nullptr);

    s.ragdoll = model->AddComponent<Ragdoll>();
    // Set before Finish, so the component already has its options when the character wakes.
    s.ragdoll->transitionType = options.transition;
    s.ragdoll->collidersInitialState = options.colliders;
    // The front collider is the hips' one, as the hips are the first bone made with a body.
    if (options.ignoreFirstBoneCollider) s.ragdoll->ignoreColliders = {s.boneColliders.front()};
    CharacterWorld::AddState(s.controller, "Idle", "Default", true);
    CharacterWorld::Finish(s.controller);
    return s;
}

// True if each bone body has the given kinematic flag. AllKinematic(s, false) therefore means that
// all are dynamic, which is stronger than !AllKinematic(s, true): a mixed skeleton gives false for
// both.
bool AllKinematic(const Skeleton& s, bool kinematic) {
    for (auto* body : s.bones)
        if (body->isKinematic() != kinematic) return false;
    return true;
}

TEST(RagdollTest, BodyPartsAreFoundByName) {
    CharacterWorld world;
    Skeleton s = MakeSkeleton(world);
    EXPECT_EQ(s.ragdoll->hips.Get(), s.hips);
    EXPECT_EQ(s.ragdoll->head.Get(), s.head) << "HeadTop_End is not the head";
    EXPECT_EQ(s.ragdoll->leftHand->gameObject()->name, "mixamorig:LeftHand") << "the name must end with hand";
    EXPECT_EQ(s.ragdoll->leftArm->gameObject()->name, "mixamorig:LeftArm");
    EXPECT_EQ(s.ragdoll->leftForeArm->gameObject()->name, "mixamorig:LeftForeArm");
    EXPECT_EQ(s.ragdoll->leftUpLeg->gameObject()->name, "mixamorig:LeftUpLeg");
    EXPECT_EQ(s.ragdoll->leftLeg->gameObject()->name, "mixamorig:LeftLeg") << "LeftUpLeg is not the leg";
    EXPECT_EQ(s.ragdoll->rightFoot->gameObject()->name, "mixamorig:RightFoot");
    EXPECT_FALSE(s.ragdoll->spine) << "spine is never searched by name";
    // Spine stays unset and this skeleton has no right arm, so the set of parts is incomplete.
    EXPECT_FALSE(s.ragdoll->HasAllBodyParts());
    EXPECT_FLOAT_EQ(s.ragdoll->GetTotalMass(), 25.0f);
}

// Follows one full cycle with the character's body on the controller's object: animated, simulated
// and pushed, then animated again.
TEST(RagdollTest, RoundTripOnPushedOffLeavesTheCharacterDynamic) {
    CharacterWorld world;
    CharacterWorld::Ground({0, -0.5f, 0}, {40, 1, 40});
    Skeleton s = MakeSkeleton(world);
    world.engine.StepFrame();
    EXPECT_TRUE(AllKinematic(s, true)) << "animated";
    EXPECT_FALSE(s.boneColliders.front()->enabled());

    s.ragdoll->SetRagdoll(true);
    EXPECT_EQ(s.ragdoll->ragdollState, Ragdoll::RagdollState::Ragdoll);
    EXPECT_TRUE(AllKinematic(s, false));
    // While the bones simulate, the character's own body is kinematic and its collider is off, so
    // the capsule does not collide with the bones falling inside it.
    EXPECT_TRUE(s.characterBody->isKinematic());
    EXPECT_FALSE(s.characterCollider->enabled());
    EXPECT_FALSE(s.root->GetComponent<engine::Animator>()->enabled());
    // The controller is moved to follow the hips. If the model were still its child, each such
    // move would carry the bones along as well.
    EXPECT_EQ(s.root->transform()->parent(), nullptr) << "detached";

    // A velocity change ignores mass, so the 10 unit hips and the 2 unit head should both reach
    // about 3 along z. The 0.5 tolerance leaves room for the joints pulling on one another.
    s.ragdoll->PushAll({0, 0, 3}, engine::ForceMode::VelocityChange);
    world.engine.StepFrame();
    for (auto* body : s.bones) EXPECT_NEAR(body->velocity().z, 3.0f, 0.5f) << "whatever the mass";
    world.engine.StepFrames(5);
    // Only x and z are compared; the check makes no demand on the controller's height.
    EXPECT_NEAR(s.controller->transform()->position().x, s.hips->position().x, 1e-3f) << "dragged to the hips";
    EXPECT_NEAR(s.controller->transform()->position().z, s.hips->position().z, 1e-3f);

    s.ragdoll->SetRagdoll(false);
    EXPECT_EQ(s.ragdoll->ragdollState, Ragdoll::RagdollState::Animator);
    EXPECT_FALSE(s.characterBody->isKinematic()) << "the character stands up dynamic";
    EXPECT_TRUE(s.characterCollider->enabled());
    EXPECT_TRUE(AllKinematic(s, true));
    // Switching off has to undo the detachment too, or the model would stay behind when the
    // character moves on.
    EXPECT_EQ(s.root->transform()->parent(), s.controller->transform());
    EXPECT_TRUE(s.root->GetComponent<engine::Animator>()->enabled());
}

// Covers a character whose body sits on the ragdoll's own object. That body is removed while
// ragdolling and a new one with the same settings is made on the way back.
TEST(RagdollTest, OwnBodyIsRemovedAndRestoredDynamicAndHandedToTheController) {
    CharacterWorld world;
    Skeleton s = MakeSkeleton(world, {.bodyOnRagdoll = true});
    EXPECT_TRUE(s.ragdoll->parentRigidbodyIsSelf());
    // The controller does not know the model's body at first. After the round trip it must refer
    // to the restored one.
    EXPECT_EQ(s.controller->rigidbody(), nullptr);
    world.engine.StepFrame();
    s.ragdoll->SetRagdoll(true);
    world.engine.StepFrames(2);
    EXPECT_EQ(s.root->GetComponent<engine::Rigidbody>(), nullptr) << "saved and removed";
    EXPECT_FALSE(s.ragdoll->parentRigidbody()) << "no handle outlives the removed body";

    s.ragdoll->SetRagdoll(false);
    // Fetched again because s.characterBody still points at the removed component and must not be
    // read from here on.
    auto* body = s.root->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic()) << "the bone step must not make the new own body kinematic";
    EXPECT_FLOAT_EQ(body->mass(), 70);
    EXPECT_FLOAT_EQ(body->drag(), 0.5f);
    EXPECT_FLOAT_EQ(body->angularDrag(), 2);
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
    EXPECT_EQ(s.controller->rigidbody(), body);
    EXPECT_TRUE(AllKinematic(s, true));
    // A second round trip works on the new body.
    s.ragdoll->SetRagdoll(true);
    world.engine.StepFrame();
    s.ragdoll->SetRagdoll(false);
    // The second round trip replaced the body once more, so the pointer from the first is stale as
    // well.
    body = s.root->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic());
}

TEST(RagdollTest, SwitchingIsIgnoredWhenUnchangedButNotOutsideAMatch) {
    CharacterWorld world;
    Skeleton s = MakeSkeleton(world);
    // The skeleton is already animated, so this call must leave it as it is, including the dynamic
    // character body.
    s.ragdoll->SetRagdoll(false);
    EXPECT_EQ(s.ragdoll->ragdollState, Ragdoll::RagdollState::Animator);
    EXPECT_FALSE(s.characterBody->isKinematic());
    s.ragdoll->SetRagdoll(true);
    // The check below reads the parent of the ragdoll's root, so the first entry of bones() is the
    // root's own transform here, unlike s.bones, which starts at the hips. Switching on clears
    // that parent; were the second call to run the switch again, it would be null once more.
    s.ragdoll->bones().front()->SetParent(s.controller->transform(), true);  // would be undone by a re-run
    s.ragdoll->SetRagdoll(true);
    EXPECT_EQ(s.root->transform()->parent(), s.controller->transform()) << "the second call changes nothing";

    // The running application decides, not the match state: a body falls in a menu too.
    CharacterWorld other;
    Skeleton menu = MakeSkeleton(other);
    other.gameData->gameState = engine::AssetRegistry::Create<game::TavikGameState>("gameState");
    other.gameData->gameState->set_value(game::GameState::Menu);
    menu.ragdoll->SetRagdoll(true);
    EXPECT_TRUE(menu.ragdoll->isRagdolling());
    EXPECT_TRUE(AllKinematic(menu, false));
}

TEST(RagdollTest, ColliderStatesAndIgnoredColliders) {
    CharacterWorld world;
    // The hips collider is put on the ignore list and the spine collider is not, which gives one
    // of each kind to compare.
    Skeleton s = MakeSkeleton(world, {.colliders = Ragdoll::ColliderState::Trigger, .ignoreFirstBoneCollider = true});
    engine::Collider* ignored = s.boneColliders[0];
    engine::Collider* bone = s.boneColliders[1];
    EXPECT_TRUE(bone->enabled());
    EXPECT_TRUE(bone->isTrigger) << "on as a trigger while animated";
    EXPECT_FALSE(ignored->isTrigger) << "never switched";
    s.ragdoll->SetRagdoll(true);
    EXPECT_FALSE(bone->isTrigger) << "solid while ragdolling";
    // Turned off by hand so that the last check can tell "left alone" from "switched on again"; an
    // ignored collider that stayed enabled would prove nothing.
    ignored->set_enabled(false);
    world.engine.StepFrame();
    s.ragdoll->SetRagdoll(false);
    EXPECT_TRUE(bone->isTrigger);
    EXPECT_FALSE(ignored->enabled()) << "left as it was";
}

// Removes the spine's joint and the head's collider and body, then runs the whole cycle with both
// kinds of push. Most of the test is that these calls get past the missing parts.
TEST(RagdollTest, DestroyedBonePartsAreSkipped) {
    CharacterWorld world;
    Skeleton s = MakeSkeleton(world);
    engine::Destroy(s.bones[1]->gameObject()->GetComponent<engine::CharacterJoint>());
    engine::Destroy(s.boneColliders[2]);
    // From here on s.bones[2] and s.boneColliders[2] are stale, so AllKinematic, which walks
    // s.bones, must not be used in this test.
    engine::Destroy(s.bones[2]);
    world.engine.StepFrame();
    s.ragdoll->SetRagdoll(true);
    s.ragdoll->PushAll({0, 1, 0}, engine::ForceMode::VelocityChange);
    s.ragdoll->PushFrom({0, 0, 0}, {0, 1, 0}, engine::ForceMode::Impulse);
    world.engine.StepFrame();
    s.ragdoll->SetRagdoll(false);
    // The head weighed 2, so 25 - 2 = 23 remains.
    EXPECT_FLOAT_EQ(s.ragdoll->GetTotalMass(), 23.0f) << "the destroyed head body no longer counts";
}

TEST(RagdollTest, NoTransitionRestoresTheStoredLocalPosesAtOnce) {
    CharacterWorld world;
    Skeleton s = MakeSkeleton(world, {.transition = Ragdoll::TransitionType::None});
    world.engine.StepFrame();
    s.ragdoll->SetRagdoll(true);
    engine::Transform* spine = s.head->parent();
    // The spine starts at local x = 0 and is moved to 0.5 while ragdolling. Keeping 0.5 after the
    // switch shows that the pose is taken when switching off; one taken when switching on would
    // bring back 0.
    spine->set_localPosition({0.5f, 0.3f, 0});
    s.ragdoll->SetRagdoll(false);
    EXPECT_NEAR(spine->localPosition().x, 0.5f, 1e-4f) << "the stored pose is the one at switch-off";
    EXPECT_EQ(s.ragdoll->ragdollState, Ragdoll::RagdollState::Animator);
    world.engine.StepFrame();
    EXPECT_EQ(s.ragdoll->ragdollState, Ragdoll::RagdollState::Animator) << "no fade";
}

TEST(RagdollTest, FadeBackRunsForTheTransitionDurationAndPlaysTheGetUp) {
    struct Case {
        bool faceDown;
        const char* expected;
    };
    // Each case gets a fresh world, so the second does not inherit the animator state of the
    // first.
    for (const Case c : {Case{true, "Get Up Front"}, Case{false, "Get Up Back"}}) {
        CharacterWorld world;
        CharacterWorld::Ground({0, -0.5f, 0}, {40, 1, 40});
        Skeleton s = MakeSkeleton(world, {.transition = Ragdoll::TransitionType::Animated});
        world.engine.StepFrame();
        s.ragdoll->SetRagdoll(true);
        world.engine.StepFrame();
        // A turn of +90 degrees about x points the head's forward axis straight down, and -90
        // points it up. It is set right before switching off, with no frame between in which
        // physics could move it.
        s.head->set_rotation(engine::Quaternion::Euler(c.faceDown ? 90.0f : -90.0f, 0, 0));
        s.ragdoll->SetRagdoll(false);
        EXPECT_EQ(s.ragdoll->ragdollState, Ragdoll::RagdollState::Blend);
        world.engine.StepFrame();
        EXPECT_TRUE(s.root->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(c.expected))
            << c.expected;
        EXPECT_NEAR(s.ragdoll->blendTime(), 0.02f, 1e-4f) << "the first fade frame";
        // One frame has added 0.02 s. Another 0.44 s brings the fade to about 0.46 s, still
        // blending, and four more frames to about 0.54 s, when it must be over. The default
        // duration therefore has to lie between these two.
        world.engine.StepSeconds(0.44f);
        EXPECT_EQ(s.ragdoll->ragdollState, Ragdoll::RagdollState::Blend);
        world.engine.StepFrames(4);
        EXPECT_EQ(s.ragdoll->ragdollState, Ragdoll::RagdollState::Animator);
        EXPECT_EQ(s.root->transform()->parent(), s.controller->transform());
    }
}

// Runs the baking routine first with moving bones, when nothing may be baked, and then with
// stopped ones, when the ragdoll must be replaced by a single plain object.
TEST(RagdollTest, BakeWhenImmobileLeavesOneStaticMeshNamedLikeTheRagdoll) {
    CharacterWorld world;
    Skeleton s = MakeSkeleton(world);
    auto bodyMesh = std::make_shared<engine::Mesh>();
    // One triangle is the smallest mesh with something to bake, and its one submesh and one
    // material are what the baked object is checked for.
    bodyMesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    bodyMesh->SetTriangles({0, 1, 2});
    s.hips->gameObject()->AddComponent<engine::MeshFilter>()->set_sharedMesh(bodyMesh);
    auto material = std::make_shared<engine::Material>(std::shared_ptr<engine::Shader>());
    // Switched on so that the routine's effect is visible: the keyword must be off after a few
    // frames, while the bones are still moving.
    material->EnableKeyword("_EMISSION");
    auto* renderer = s.hips->gameObject()->AddComponent<engine::MeshRenderer>();
    renderer->set_sharedMaterials({material});
    world.engine.StepFrame();
    s.ragdoll->SetRagdoll(true);
    // There is no ground here, so with gravity on the bones would go on falling and not come to
    // rest.
    for (auto* body : s.bones) body->set_useGravity(false);
    s.ragdoll->PushAll({0, 0, 2}, engine::ForceMode::VelocityChange);
    s.ragdoll->StartRoutine(s.ragdoll->BakeWhenImmobile(1));
    world.engine.StepFrames(3);
    ASSERT_FALSE(renderer->materials().empty());
    EXPECT_FALSE(renderer->materials().front()->IsKeywordEnabled("_EMISSION"));
    // This handle turns false when the component is destroyed, whereas s.ragdoll would simply
    // dangle. After the bake only the handle may be asked.
    engine::Ref<Ragdoll> ragdoll(s.ragdoll);
    EXPECT_TRUE(ragdoll) << "still moving";
    for (auto* body : s.bones) {
        // Both linear and angular velocity are cleared, so neither drift nor spin is left to count
        // as movement.
        body->set_velocity(Vector3::zero());
        body->set_angularVelocity(Vector3::zero());
    }
    world.engine.StepFrames(3);
    EXPECT_FALSE(ragdoll) << "baked and destroyed";
    engine::GameObject* baked = nullptr;
    // The name alone is not enough, because the original root is called "Ragdoll" too. That one
    // had its renderer on the hips, so asking for a renderer on the object itself picks out the
    // baked result.
    for (engine::GameObject* go : engine::AllSceneObjects(true))
        if (go->name == "Ragdoll" && go->GetComponent<engine::MeshRenderer>()) baked = go;
    ASSERT_NE(baked, nullptr);
    EXPECT_EQ(baked->GetComponent<engine::MeshRenderer>()->sharedMaterials().size(), 1u);
    EXPECT_EQ(baked->GetComponent<engine::MeshFilter>()->sharedMesh()->subMeshCount(), 1);
    EXPECT_EQ(baked->GetComponent<engine::Rigidbody>(), nullptr);
}

}  // namespace

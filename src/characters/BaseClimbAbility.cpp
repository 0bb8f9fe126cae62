/*
 * Moves a character up a wall while its climbing state is on. While that state is off,
 * UpdateDisabled casts a ray along the input and tries to start; once it is on, each physics step
 * climbs and then tests whether to stop. The controller may refuse a state, so HasState is asked
 * again after SetState. Gravity goes off at the start and back on at the stop, so the two must
 * stay paired.
 */
#include "characters/BaseClimbAbility.h"

#include "battle/units/CharacterController.h"
#include "characters/BaseCharacterState.h"
#include "core/GameData.h"
#include "core/TavikLayerMask.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {

int WalkableMask(const GameData* data) {
    // Without game data the mask names no layer, so no wall is found.
    return data ? TavikLayerMask::ValueOf(data->walkableLayerMask).value : 0;
}

}  // namespace

BaseClimbAbility::BaseClimbAbility() {
    ignoreYAxis = true;
    speedFactor = 1;
    speed = 5;
    inputType = InputType::Relative;
    inputSpace = InputSpace::World;
}

void BaseClimbAbility::OnCreate() { Init(); }

void BaseClimbAbility::Init() {
    // Both OnCreate and the state's Init lead here; a second subscription would run UpdateDisabled
    // twice a frame.
    if (_init) return;
    BaseSimpleMoveAbility::Init();
    if (BaseCharacterState* state = _characterState.Get()) {
        _stateName = state->stateName();
        state->OnStateUpdateDisabled.Subscribe(this, [this] { UpdateDisabled(); });
    }
}

void BaseClimbAbility::OnValidate() {
    BaseSimpleMoveAbility::OnValidate();
    ignoreYAxis = false;
    inputSpace = InputSpace::World;
    _hideIgnoreYAxis = true;
    _hideInputSpace = true;
}

void BaseClimbAbility::UpdateDisabled() {
    CharacterController* controller = _characterController.Get();
    if (!controller || controller->HasState(_stateName)) return;
    engine::RaycastHit hit;
    const engine::Vector3 origin = controller->transform()->position() + engine::Vector3(0, 0.1f, 0);
    if (!engine::Physics::Raycast(origin, controller->Inputs.direction(), hit, frontRaycastDistance,
                                  WalkableMask(gameData()), engine::QueryTriggerInteraction::Ignore))
        return;
    StartClimbing();
    // Face the wall only once the climb was accepted.
    if (controller->HasState(_stateName)) LookAtWall(hit);
}

void BaseClimbAbility::Climb() {
    CharacterController* controller = _characterController.Get();
    if (!CanExecute() || !controller->HasState(_stateName)) return;
    // Moves before the tests, so the step that ends a climb still goes up once.
    Move(engine::Vector3::up());
    const BaseInputsData& record = controller->Inputs;
    if (!record.touchDown()) StopClimbing();
    const engine::Vector3 direction = record.direction();
    // For unit vectors, below 0.5 means more than 60 degrees away from the facing direction.
    // Released input also gives 0, so the length test keeps it from counting as turning away.
    if (engine::Vector3::Dot(controller->transform()->forward(), direction) < 0.5f &&
        direction.sqrMagnitude() >= 9.99999944e-11f)
        StopClimbing();
    // Cast from the position itself, without the 0.1 lift of the starting ray, so the climb goes
    // on until the wall ends at that height.
    if (!engine::Physics::Raycast(controller->transform()->position(), controller->transform()->forward(), 0.5f,
                                  WalkableMask(gameData()), engine::QueryTriggerInteraction::Ignore))
        StopClimbing();
}

void BaseClimbAbility::LookAtWall(const engine::RaycastHit& hit) {
    engine::Transform* own = transform();
    // The normal points out of the wall, so subtracting it gives a point towards the wall: normal
    // (0, 0, -1) means facing (0, 0, 1).
    if (own) own->LookAt(own->position() - hit.normal);
}

void BaseClimbAbility::StartClimbing() {
    CharacterController* controller = _characterController.Get();
    if (!controller) return;
    controller->SetState(_stateName, "Default");
    // A refused climb must not leave the character weightless and stuck to the wall.
    if (!controller->HasState(_stateName)) return;
    if (engine::Rigidbody* body = rigidbody()) {
        // With gravity off, leftover fall speed would otherwise carry on.
        body->set_velocity(engine::Vector3::zero());
        body->set_useGravity(false);
    }
    OnClimbing.Invoke();
}

void BaseClimbAbility::StopClimbing() {
    CharacterController* controller = _characterController.Get();
    if (!controller) return;
    controller->DisableState(_stateName, "Default");
    if (engine::Rigidbody* body = rigidbody()) {
        body->set_useGravity(true);
        engine::Vector3 v = body->velocity();
        // Drops the climbing speed so the character is not thrown upwards, and keeps X and Z.
        v.y = 0;
        body->set_velocity(v);
    }
}

}  // namespace game

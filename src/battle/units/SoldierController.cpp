/*
 * Runs a soldier as a small state machine driven from the physics step, with movement supplied by
 * input components. Enabling lists the soldier in the game instance and resets it; disabling takes
 * it off that list, its captain and the unit registry. In between, contacts recruit or kill it,
 * and the throttled step picks Joining, Running, Shooting or Idle, reading the target flag that
 * the target methods set. Absorption is a side path: the colliders go off, the state becomes
 * Absorb, and arrival runs a stored callback before the object is destroyed.
 */
#include "battle/units/SoldierController.h"

#include "battle/buildings/Building.h"
#include "battle/units/Attackable.h"
#include "battle/units/CaptainController.h"
#include "characters/inputs/CrowdInputs.h"
#include "characters/inputs/NavMeshInputs.h"
#include "characters/inputs/ReachInputs.h"
#include "core/GameData.h"
#include "util/TavikExtensions.h"
#include "util/extensions/RandomExtensions.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace game {

namespace {

// Past this distance a soldier's hit on the player's captain's pack plays no player feedback.
constexpr float kPlayerFeedbackDistance = 10;

// Compares the objects the references resolve to and removes every match, so duplicates go as
// well; an absent item leaves the list unchanged.
template <class T>
void EraseRef(std::vector<engine::Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const engine::Ref<T>& r) { return r.Get() == item; });
}

}  // namespace

CrowdInputs* SoldierController::crowdInputs() const { return _crowdInputs.Get(); }

bool SoldierController::IsInPack() const {
    const CrowdInputs* crowd = _crowdInputs.Get();
    return crowd && crowd->isInPack;
}

// Without game data or outside play this is false even when there is no movement input, and
// SearchTarget then drops its target.
bool SoldierController::StandsStill() const {
    const game::GameData* data = gameData();
    return data && data->IsPlaying() && Inputs.direction() == engine::Vector3::zero();
}

void SoldierController::OnCreate() {
    CharacterController::OnCreate();
    _crowdInputs = GetCharacterComponent<CrowdInputs>(true);
    _reachInputs = GetCharacterComponent<ReachInputs>(true);
    _navMeshInputs = GetCharacterComponent<NavMeshInputs>(true);
    // Starting at the full rate lets the first counted physics step work at once: with a rate of 3
    // the counter goes from 3 to 4, passes the check and returns to 0, and from then on every
    // third step works.
    _refreshTick = refreshTickRate;
    if (ReachInputs* reach = _reachInputs.Get())
        reach->OnDestinationReached.Subscribe(this, [this] { OnDestinationReached(); });
    // The event is reached through the class, not through one captain, so the token is kept for
    // OnDestroyed to end the subscription.
    _captainDeathToken = CaptainController::OnCaptainDeath().Subscribe(
        this, [this](CaptainController* dead) { OnCaptainDeath(dead); });
}

void SoldierController::OnFirstFrame() {
    CharacterController::OnFirstFrame();
    // A captain set before the first frame wins; otherwise the crowd source's target is adopted,
    // provided it is a captain.
    if (captain) return;
    if (CrowdInputs* crowd = _crowdInputs.Get())
        if (auto* leader = dynamic_cast<CaptainController*>(crowd->GetControllerTarget())) SetCaptain(leader);
}

void SoldierController::OnFrame() {
    if (auto* body = rigidbody()) {
        const engine::Vector3 v = body->velocity();
        // The vertical part is dropped: a body moving at (3, -2, 4) gives (3, 0, 4).
        velocity = engine::Vector3(v.x, 0, v.z);
    }
}

void SoldierController::OnEnabled() {
    if (auto* instance = gameInstance()) {
        const engine::Ref<SoldierController> self(this);
        // The search keeps the soldier from being listed twice if it is still in the list when
        // enabled.
        if (std::find(instance->soldiers.begin(), instance->soldiers.end(), self) == instance->soldiers.end())
            instance->soldiers.push_back(self);
    }
    ResetState();
}

// Switches the colliders that BeginAbsorb turned off back on and drops its callback, so an enabled
// soldier starts in Idle with its initial health. The captain and target references are not
// touched here; OnDisabled clears those.
void SoldierController::ResetState() {
    if (auto* body = collider.Get()) body->set_enabled(true);
    if (auto* crowd = crowdCollider.Get()) crowd->set_enabled(true);
    TavikExtensions::SetLayerRecursively(gameObject(), "Soldier");
    // This has to follow the recursive call, which would otherwise overwrite the Crowd layer of a
    // collider object lying under this one.
    if (auto* crowd = crowdCollider.Get()) TavikExtensions::SetLayer(crowd->gameObject(), "Crowd");
    if (auto* body = rigidbody()) {
        TavikExtensions::AddConstraints(body, engine::RigidbodyConstraints::FreezePositionY);
        body->set_isKinematic(false);
    }
    SetState("Idle", DefaultStateLayerName, true);
    isDead = false;
    health = initialHealth;
    _absorbCallback = nullptr;
    hasTarget = false;
}

void SoldierController::OnDisabled() {
    if (auto* instance = gameInstance()) EraseRef(instance->soldiers, this);
    // The captain must drop the soldier before the reference is reset below, as that reference is
    // the way to it.
    if (CaptainController* c = captain.Get()) c->RemoveSoldier(this);
    if (game::Attackable* unit = Attackable()) unit->Remove();
    captain.Reset();
    target.Reset();
    hasTarget = false;
}

void SoldierController::OnDestroyed() {
    CharacterController::OnDestroyed();
    CaptainController::OnCaptainDeath().Unsubscribe(_captainDeathToken);
}

// The checks are ordered, and the first that applies ends the step: neutral team, throttle, no
// live captain, dead or spawning, rejoining, moving, and last standing with or without a target. A
// neutral soldier returns before the counter, so its tick does not advance.
void SoldierController::OnPhysicsStep() {
    if (team() < 0) return;
    if (++_refreshTick < refreshTickRate) return;
    _refreshTick = 0;
    const bool looseAllowed = _isInTesting() || _isInOnboarding();
    // This also reaches soldiers whose own captain reference is empty, which OnCaptainDeath passes
    // over.
    if (!looseAllowed && !CaptainController::LiveCaptain(team())) {
        Death();
        return;
    }
    if (isDead || HasState("Spawning")) return;
    game::GameData* data = gameData();
    const float navMeshDistance = data ? data->navMeshDistance : 15.0f;
    CrowdInputs* crowd = _crowdInputs.Get();
    // Without a crowd source the distance counts as 0, so the soldier never seems too far away and
    // does not begin Joining.
    const float toCaptain = crowd ? crowd->GetDistanceFromTarget() : 0.0f;
    if (HasState("Joining")) {
        NavMeshInputs* nav = _navMeshInputs.Get();
        const float path = nav ? nav->GetPathDistance() : 0.0f;
        // Either measure ends Joining. With the fallback distance of 15, a path of 14 ends it, and
        // so does a straight distance of 7 however long the path is; a path of 20 with a straight
        // distance of 10 keeps it, and the step stops there.
        if (path < navMeshDistance || toCaptain < navMeshDistance / 2) DisableState("Joining");
        if (HasState("Joining")) return;
    }
    if (toCaptain > navMeshDistance) {
        SetState("Joining");
        if (NavMeshInputs* nav = _navMeshInputs.Get(); nav && crowd) nav->SetDestination(crowd->GetTarget());
        return;
    }
    if (Inputs.direction() != engine::Vector3::zero()) {
        SetState("Running");
        return;
    }
    // A soldier with no captain looks for targets itself, and does so before the state is chosen,
    // because that choice reads hasTarget.
    if (looseAllowed && !captain && data)
        SearchTarget(Attackable::GetAttackables(team(), transform(), data->attackDistance));
    SetState(hasTarget ? "Shooting" : "Idle");
}

void SoldierController::OnContactEnter(const engine::Collision& collision) {
    if (isDead) return;
    engine::Rigidbody* otherBody = collision.rigidbody();
    game::Attackable* other = otherBody ? TavikExtensions::FindComponent<game::Attackable>(otherBody->gameObject()) : nullptr;
    game::Attackable* self = Attackable();
    if (!other || !self || other == self) return;
    const int myTeam = self->team;
    // A neutral soldier takes the team of the captain or soldier it touches, and the captain as
    // well if there is one. A soldier without a captain still passes on its team; other unit types
    // recruit nobody.
    if (myTeam == -1) {
        CaptainController* leader = nullptr;
        if (other->type == Attackable::AttackableType::Captain) {
            leader = other->captain.Get();
        } else if (other->type == Attackable::AttackableType::Soldier) {
            if (SoldierController* s = other->soldier.Get()) leader = s->captain.Get();
        } else {
            return;
        }
        SetTeam(other->team);
        if (leader) SetCaptain(leader);
        return;
    }
    if (other->type != Attackable::AttackableType::Soldier || other->team == -1 || other->team == myTeam) return;
    // One contact kills both sides. The reference is taken before this soldier's own death runs,
    // so the enemy can be checked again afterwards.
    engine::Ref<SoldierController> enemy(other->soldier.Get());
    Death();
    if (SoldierController* s = enemy.Get()) s->Death();
}

void SoldierController::OnAttacked(float damage, CharacterController* attacker, engine::Vector3 hitPoint) {
    if (!gameObject()->activeInHierarchy()) return;
    CharacterController::OnAttacked(damage, attacker, hitPoint);
}

// The base feedback is called for every hit that gets here. The extra Hit_Player feedback needs a
// player's captain, a visible renderer, a place in that captain's pack and a distance below 10, so
// exactly 10 plays nothing.
void SoldierController::HitFeedback(float damage, CharacterController* attacker, engine::Vector3 hitPoint) {
    CharacterController::HitFeedback(damage, attacker, hitPoint);
    CaptainController* c = captain.Get();
    if (!c || !c->isPlayer()) return;
    engine::Renderer* r = Renderer();
    if (!r || !r->isVisible()) return;
    const bool inPack = std::any_of(c->soldiersPack.begin(), c->soldiersPack.end(),
                                    [this](const engine::Ref<SoldierController>& s) { return s.Get() == this; });
    if (!inPack) return;
    if ((c->transform()->position() - transform()->position()).magnitude() >= kPlayerFeedbackDistance) return;
    PlayHitFeedback("Hit_Player", gameObject(), hitPoint, damage, RotationToward(transform(), attacker));
}

void SoldierController::Death() {
    if (!gameObject()->activeInHierarchy()) return;
    // The local references cover what UnitDeath can do to this object: if it is disabled,
    // OnDisabled empties the captain field, and if it is gone, self tests false and the object is
    // not used again.
    engine::Ref<SoldierController> self(this);
    engine::Ref<CaptainController> leader = captain;
    UnitDeath();
    if (CaptainController* c = leader.Get(); c && self) c->RemoveSoldier(this);
}

void SoldierController::OnDestinationReached() {
    if (!HasState("Absorb")) return;
    engine::Ref<SoldierController> self(this);
    // The callback runs from a copy, so clearing _absorbCallback during the call, as ResetState
    // does, cannot destroy the function being executed. The test of self below allows for a
    // callback that ends this object's life.
    if (auto callback = _absorbCallback) callback();
    if (self) Destroy(gameObject());
}

void SoldierController::OnCaptainDeath(CaptainController* deadCaptain) {
    if (deadCaptain && captain.Get() == deadCaptain) Death();
}

void SoldierController::SetCaptain(CaptainController* newCaptain) {
    // Null is ignored and does not detach the soldier from its present captain.
    if (!newCaptain) return;
    captain = newCaptain;
    if (CrowdInputs* crowd = _crowdInputs.Get()) {
        crowd->set_enabled(true);
        crowd->SetTarget(static_cast<BaseCharacterController*>(newCaptain));
    }
    newCaptain->AddSoldier(this);
}

// The shared first half of both Reach methods. The Absorb state set here is what
// OnDestinationReached tests, so arrivals in any other state are ignored.
void SoldierController::BeginAbsorb() {
    if (auto* body = collider.Get()) body->set_enabled(false);
    if (auto* crowd = crowdCollider.Get()) crowd->set_enabled(false);
    SetState("Absorb");
    if (game::Attackable* unit = Attackable()) unit->Remove();
    // It leaves the crowd too, so only its straight-line source steers it in.
    if (CrowdInputs* crowd = _crowdInputs.Get()) crowd->Stop();
}

void SoldierController::ReachBuilding(Building* building, std::function<void()> callback) {
    BeginAbsorb();
    if (ReachInputs* reach = _reachInputs.Get(); reach && building) reach->SetDestination(building->transform());
    if (CaptainController* c = captain.Get()) c->RemoveSoldier(this);
    _absorbCallback = std::move(callback);
}

void SoldierController::ReachCaptain(std::function<void()> callback) {
    BeginAbsorb();
    CaptainController* c = captain.Get();
    if (!c) return;
    // The destination below uses the local pointer, so it does not depend on what the removal does
    // to the captain field.
    c->RemoveSoldier(this);
    if (ReachInputs* reach = _reachInputs.Get()) reach->SetDestination(c->transform());
    _absorbCallback = std::move(callback);
}

void SoldierController::SearchTarget(const std::vector<game::Attackable*>& candidates) {
    hasTarget = false;
    if (!StandsStill()) {
        target.Reset();
        return;
    }
    // A valid target is kept while the soldier stands still, so it does not switch with each new
    // candidate list.
    if (target && CheckTargetValid()) {
        hasTarget = true;
        return;
    }
    if (candidates.empty()) return;
    if (candidates.size() == 1) {
        target = candidates.front();
    } else {
        const int firstTeam = candidates.front()->team;
        std::vector<game::Attackable*> sameTeam;
        for (game::Attackable* c : candidates)
            if (c && c->team == firstTeam) sameTeam.push_back(c);
        // The draw is limited to the first quarter, in list order, of the units on the first
        // candidate's team. With 12 of them k is 3 and Range(0, 3) gives the index; with 7 or
        // fewer k is at most 1 and the first is taken.
        const int k = static_cast<int>(sameTeam.size() / 4);
        target = k <= 1 ? sameTeam.front() : sameTeam[static_cast<size_t>(engine::Random::Range(0, k))];
    }
    hasTarget = static_cast<bool>(target);
}

// Takes the given target without a validity check. Null clears only hasTarget and leaves the
// stored reference, while a moving soldier given a target loses both.
void SoldierController::SetTarget(game::Attackable* captainTarget) {
    hasTarget = false;
    if (!captainTarget) return;
    if (StandsStill()) {
        target = captainTarget;
        hasTarget = true;
    } else {
        target.Reset();
    }
}

}  // namespace game

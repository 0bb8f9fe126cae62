/*
 * Steers the followers of a leader into a circle behind it and turns their bodies. SetTarget puts
 * a follower on the list shared by that leader's followers, which the registry finds by the
 * leader's handle. One follower then computes for the whole list: directions go into each input
 * record, and pack membership is refreshed from the new positions and circle size. SetRotation is
 * a separate pass that reads those results. Centre and radius are copied to the active followers,
 * so another one can take over the computation.
 */
#include "characters/inputs/CrowdInputs.h"

#include "battle/units/CharacterController.h"
#include "characters/inputs/CrowdLeader.h"
#include "core/GameData.h"
#include "core/TavikSceneObject.h"
#include "util/TavikExtensions.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The generation keeps a new object in a reused handle slot from matching a dead leader's entry.
std::pair<uint32_t, uint32_t> KeyOf(const engine::Object* object) {
    const engine::ObjectHandle handle = object->GetHandle();
    return {handle.index, handle.generation};
}

bool ActiveInScene(const CrowdInputs* follower) {
    return follower && follower->gameObject() && follower->gameObject()->activeInHierarchy();
}

engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : engine::Vector3::zero();
}

}  // namespace

CrowdInputs::CrowdRegistry& CrowdInputs::AllCrowd() {
    static CrowdRegistry registry;
    return registry;
}

std::shared_ptr<CrowdList> CrowdInputs::CrowdOf(const BaseCharacterController* leader) {
    if (!leader) return nullptr;
    auto it = AllCrowd().find(KeyOf(leader));
    return it == AllCrowd().end() ? nullptr : it->second.crowd;
}

void CrowdInputs::RemoveCrowd(const BaseCharacterController* leader) {
    // Drops just the registry's share; followers that still hold the list in Crowd keep it alive.
    if (leader) AllCrowd().erase(KeyOf(leader));
}

void CrowdInputs::ResetForTests() { AllCrowd().clear(); }

void CrowdInputs::OnFirstFrame() {
    switch (targetType) {
        case TargetType::Player:
            if (GameData* data = gameData(); data && data->player) SetTarget(data->player.Get());
            break;
        case TargetType::Custom:
            if (customTarget) SetTarget(customTarget.Get());
            break;
        case TargetType::TavikVar:
            if (TavikSceneObject* variable = tavikVarTarget.Get()) {
                // SetTarget switches targetType to Custom, yet this listener stays bound, so later
                // values of the variable still change the leader.
                variable->BindListener(TavikAction(this, &CrowdInputs::OnTavikVarTargetChanged));
                SetTarget(variable->value().Get());
            }
            break;
    }
}

void CrowdInputs::OnTavikVarTargetChanged() {
    // A null value is ignored by SetTarget, so the present leader stays.
    if (TavikSceneObject* variable = tavikVarTarget.Get()) SetTarget(variable->value().Get());
}

void CrowdInputs::OnDestroyed() { Remove(); }

void CrowdInputs::OnDisabled() {
    // SetRotation skips followers whose object is off, so leftover spin has to be stopped here.
    if (CharacterController* controller = characterController())
        if (engine::Rigidbody* body = controller->rigidbody()) body->set_angularVelocity(engine::Vector3::zero());
}

void CrowdInputs::Add() {
    BaseCharacterController* leader = _targetCharacter.Get();
    if (!leader) return;
    auto& registry = AllCrowd();
    // Leaders die while their lists are held here: drop theirs before growing the registry.
    std::erase_if(registry, [](const auto& entry) { return !entry.second.leader; });
    CrowdEntry& entry = registry[KeyOf(leader)];
    if (!entry.crowd) {
        entry.leader = leader;
        entry.crowd = std::make_shared<CrowdList>();
    }
    CrowdList& list = *entry.crowd;
    const bool listed =
        std::any_of(list.begin(), list.end(), [this](const engine::Ref<CrowdInputs>& f) { return f.Get() == this; });
    if (!listed) list.emplace_back(this);
    Crowd = entry.crowd;
}

void CrowdInputs::Remove() {
    if (!Crowd) return;
    auto it = std::find_if(Crowd->begin(), Crowd->end(),
                           [this](const engine::Ref<CrowdInputs>& f) { return f.Get() == this; });
    // Crowd stays set, so a follower that left still holds the list until Add replaces it.
    if (it != Crowd->end()) Crowd->erase(it);
}

void CrowdInputs::Compute() {
    // Directions use the isInPack flags of the previous run, which SetInPack then refreshes for
    // the next one.
    SetDirection();
    SetInPack();
}

void CrowdInputs::SetDirection() {
    BaseCharacterController* leader = _targetCharacter.Get();
    engine::GameObject* leaderObject = _target.Get();
    if (!leaderObject || !Crowd) return;
    engine::Transform* t = leaderObject->transform();
    const engine::Vector3 d0 = leader ? leader->Inputs.direction() : engine::Vector3::zero();
    const bool leaderDead = leader && leader->isDead;
    // For an upright leader at z 10 facing +z, circleRadius 3 and the default offset 0.5, the
    // centre lies at z 10 - 3 + 0.5 = 7.5.
    circleCenter = t->position() - t->forward() * circleRadius + t->rotation() * targetLocalOffset;
    // Writing a record raises events whose subscribers may change the crowd, so the loop walks a
    // copy.
    const CrowdList list = *Crowd;
    for (const auto& ref : list) {
        CrowdInputs* f = ref.Get();
        if (!ActiveInScene(f)) continue;
        BaseInputsData* record = f->_inputs();
        f->circleCenter = circleCenter;
        if (!record) continue;
        engine::Vector3 v = circleCenter - f->gameObject()->transform()->position();
        const float length = v.magnitude();
        // Shortens long offsets only: 4 units away gives length 1, while 0.3 away stays 0.3, so a
        // follower slows near the centre.
        if (length > 1) v = v / length;
        record->set_direction(v);
        if (leaderDead) {
            // A zero direction stops the follower but leaves touchDown as it was.
            record->set_direction(engine::Vector3::zero());
            continue;
        }
        if (f->isInPack) {
            if (d0.sqrMagnitude() < 1e-10f) {
                record->set_direction(engine::Vector3::zero());
                continue;
            }
            record->set_direction(d0);
            const engine::Vector3 u = NormalizedOrZero(f->gameObject()->transform()->position() - t->position());
            engine::GameObject* followerLeader = f->_target.Get();
            const engine::Vector3 forward =
                followerLeader ? followerLeader->transform()->forward() : engine::Vector3::forward();
            // A dot of -0.9 or less means within about 26 degrees of straight behind the leader,
            // and such followers keep the leader's direction in full. One beside the leader has
            // dot 0, so the default factor cuts length 1 to 0.1 and the leader gets ahead.
            if (engine::Vector3::Dot(forward, u) > -0.9f) record->set_direction(record->direction() * f->speedFrontFactor);
            continue;
        }
        // Followers outside the pack go faster to catch up: with the default, length 1 becomes
        // 1.25.
        record->set_direction(record->direction() * f->speedFarFactor);
    }
}

void CrowdInputs::SetInPack() {
    if (!Crowd) return;
    // Works on the shared list itself, before counting, so destroyed followers leave it for the
    // whole crowd.
    std::erase_if(*Crowd, [](const engine::Ref<CrowdInputs>& f) { return !f || f->IsDestroyRequested(); });
    engine::GameObject* leaderObject = _target.Get();
    if (Crowd->empty() || !leaderObject) return;
    BaseCharacterController* leader = _targetCharacter.Get();
    engine::Transform* t = leaderObject->transform();
    const engine::Vector3 d0 = leader ? leader->Inputs.direction() : engine::Vector3::zero();
    const float r = GetColliderRadius();
    const int n = static_cast<int>(std::count_if(Crowd->begin(), Crowd->end(),
                                                 [](const engine::Ref<CrowdInputs>& f) { return ActiveInScene(f.Get()); }));
    const float radius = GetCircleRadius(r, n);
    const engine::Vector3 c = t->position() - t->forward() * circleRadius + t->rotation() * targetLocalOffset;
    const CrowdList list = *Crowd;
    for (const auto& ref : list) {
        CrowdInputs* f = ref.Get();
        if (!ActiveInScene(f)) continue;
        f->circleCenter = c;
        f->circleRadius = radius;
        // When this follower is the first active entry, its own centre and radius are already
        // refreshed before any distance is tested.
        f->isInPack = engine::Vector3::Distance(circleCenter, f->gameObject()->transform()->position()) < f->circleRadius;
        // While the leader stands still, being within twice the radius of it is enough, so
        // stragglers stop instead of pushing inwards.
        if (d0.sqrMagnitude() < 1e-10f && f->GetDistanceFromTarget() < 2 * circleRadius) f->isInPack = true;
    }
}

void CrowdInputs::SetRotation() {
    engine::GameObject* leaderObject = _target.Get();
    if (!leaderObject || !Crowd) return;
    const engine::Vector3 leaderPosition = leaderObject->transform()->position();
    // Turning bodies never changes the crowd, so its members are resolved once; each one's parts
    // are then asked for a few followers ahead, as hundreds of them lie apart in memory.
    static std::vector<CrowdInputs*> followers;
    // The vector is static, so its capacity is reused between calls; the pointers are good only
    // within one call.
    followers.clear();
    for (const auto& ref : *Crowd)
        if (CrowdInputs* f = ref.Get()) followers.push_back(f);
    TavikExtensions::VisitPrefetching(
        followers,
        [](const CrowdInputs* ahead) {
            __builtin_prefetch(ahead->gameObject());
            if (const CharacterController* character = ahead->characterController()) {
                __builtin_prefetch(character->transform());
                __builtin_prefetch(&character->Inputs);
            }
        },
        [&](size_t i) {
            if (i + 2 < followers.size())
                if (const CharacterController* character = followers[i + 2]->characterController())
                    __builtin_prefetch(character->rigidbody());
            CrowdInputs* f = followers[i];
            if (!ActiveInScene(f)) return;
            CharacterController* character = f->characterController();
            if (!character) return;
            const engine::Vector3 p = character->transform()->position();
            const engine::Vector3 d = f->Direction();
            // Pack members turn to the leader, others along their own direction. Height is zeroed
            // to keep the turn level: leader (3, 1, 4) and follower (1, 0, 1) give (2, 0, 3).
            const engine::Vector3 w = f->isInPack ? engine::Vector3(leaderPosition.x - p.x, 0, leaderPosition.z - p.z)
                                                  : engine::Vector3(d.x, 0, d.z);
            TavikExtensions::SetAngularVelocity(character->rigidbody(), w, f->rotationSpeed);
        });
}

void CrowdInputs::SetTarget(engine::GameObject* target) {
    if (!target) return;
    if (auto* leader = target->GetComponent<BaseCharacterController>()) SetTarget(leader);
}

void CrowdInputs::SetTarget(BaseCharacterController* leader) {
    if (!leader) return;
    // Must come before Add, while Crowd still names the old leader's list.
    Remove();
    _target = leader->gameObject();
    _targetCharacter = leader;
    targetType = TargetType::Custom;
    customTarget = leader;
    Add();
    engine::GameObject* leaderObject = leader->gameObject();
    CrowdLeader* leaderComponent = leaderObject->GetComponent<CrowdLeader>();
    if (!leaderComponent) leaderComponent = leaderObject->AddComponent<CrowdLeader>();
    // A leader component without a list is left alone; only one holding a different list is
    // pointed to this one.
    if (leaderComponent && leaderComponent->Crowd && leaderComponent->Crowd != Crowd) leaderComponent->Crowd = Crowd;
}

engine::GameObject* CrowdInputs::GetTarget() {
    // The chosen leader wins; before there is one, the settings tell who it would be, without
    // joining a crowd.
    if (_target) return _target.Get();
    switch (targetType) {
        case TargetType::Custom: return customTarget ? customTarget->gameObject() : nullptr;
        case TargetType::Player: {
            GameData* data = gameData();
            return data && data->player ? data->player->gameObject() : nullptr;
        }
        case TargetType::TavikVar: return tavikVarTarget ? tavikVarTarget->value().Get() : nullptr;
    }
    return nullptr;
}

BaseCharacterController* CrowdInputs::GetControllerTarget() {
    if (_target) return _targetCharacter.Get();
    switch (targetType) {
        case TargetType::Custom: return customTarget.Get();
        case TargetType::Player: {
            GameData* data = gameData();
            return data ? data->player.Get() : nullptr;
        }
        case TargetType::TavikVar: return nullptr;
    }
    return nullptr;
}

float CrowdInputs::GetDistanceFromCircle() {
    return engine::Vector3::Distance(gameObject()->transform()->position(), circleCenter);
}

float CrowdInputs::GetDistanceFromTarget() {
    engine::GameObject* leaderObject = _target.Get();
    if (!leaderObject) return 0;
    return engine::Vector3::Distance(leaderObject->transform()->position(), gameObject()->transform()->position());
}

void CrowdInputs::Stop() {
    Remove();
    _target.Reset();
    _targetCharacter.Reset();
    // Otherwise GetTarget would still answer with the leader just left.
    if (targetType == TargetType::Custom) customTarget.Reset();
}

float CrowdInputs::GetCircleRadius(float radius, int count) const {
    const float r2 = radius * radius;
    // With radius 0.5, count 10 and factor 1 this is sqrt(0.475 + 2.5) / 0.83, about 2.08. The
    // area grows nearly in step with the count, so the packing stays about as dense.
    return std::sqrt(r2 * 1.9f + r2 * static_cast<float>(count)) / 0.83f * circleRadiusFactor;
}

engine::Collider* CrowdInputs::GetCollider() const {
    // With the override on, an unset collider gives null, with no fallback to the controller's.
    if (overrideCollider) return collider.Get();
    CharacterController* controller = characterController();
    return controller ? controller->collider.Get() : nullptr;
}

float CrowdInputs::GetColliderRadius() const {
    engine::Collider* c = GetCollider();
    if (!c) return 0;
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(c)) return sphere->radius;
    if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(c)) return capsule->radius;
    const engine::Vector3 extents = c->bounds().extents;
    // Other shapes use the wider horizontal half: extents (0.4, 1, 0.6) give 0.6.
    return std::max(extents.x, extents.z);
}

bool CrowdInputs::_tavikVarTargetIsCharacterController() const {
    TavikSceneObject* variable = tavikVarTarget.Get();
    // No variable counts as valid, while a variable holding no object does not.
    if (!variable) return true;
    engine::GameObject* object = variable->value().Get();
    return object && object->GetComponent<BaseCharacterController>();
}

}  // namespace game

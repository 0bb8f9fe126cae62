/*
 * Keeps a static registry of hittable units, one list per team, and carries hits and target
 * searches over it. Units join through Add when created or enabled and leave through Remove, which
 * also raises the shared OnDeath event. Attack picks the unit that really takes the hit, tells its
 * listeners and notes the attacker for a while; UpdateAttackers drops expired notes each frame.
 * GetAttackables reads the registry to give a shooter its possible targets in order of preference.
 */
#include "battle/units/Attackable.h"

#include "battle/buildings/Building.h"
#include "battle/units/CaptainController.h"
#include "battle/units/SoldierController.h"
#include "core/GameData.h"
#include "util/TavikExtensions.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A captain counts as attacked for this long whenever a soldier of its pack is hit.
constexpr double kPackAttackedSeconds = 3;

double Now() { return engine::Time::realtimeSinceStartup(); }

}  // namespace

Attackable::Registry& Attackable::Attackables() {
    static Registry registry;
    return registry;
}

// Null means that the team has no list yet; a list whose units have all left stays and is returned
// empty.
Attackable::TeamList* Attackable::TeamOf(int team) {
    for (auto& [key, list] : Attackables())
        if (key == team) return &list;
    return nullptr;
}

engine::Event<Attackable*>& Attackable::OnDeath() {
    static engine::Event<Attackable*> event;
    return event;
}

// The registry and the event are static and outlive the units, so both must be emptied between
// tests.
void Attackable::ResetForTests() {
    Attackables().clear();
    OnDeath().Clear();
}

// Only the component that matches the type is looked up. Enabling calls Add as well, which is
// harmless because Add skips a unit already listed.
void Attackable::OnCreate() {
    rigidbody = GetComponent<engine::Rigidbody>();
    switch (type) {
        case AttackableType::Building: building = GetComponent<game::Building>(); break;
        case AttackableType::Captain: captain = GetComponent<CaptainController>(); break;
        case AttackableType::Soldier: soldier = GetComponent<SoldierController>(); break;
    }
    Add();
}

void Attackable::OnEnabled() { Add(); }

void Attackable::OnDisabled() { Remove(); }

void Attackable::OnFrame() { UpdateAttackers(); }

engine::Vector3 Attackable::GetCenter() const {
    switch (aimCenter) {
        case AimCenter::Position: return transform()->position();
        case AimCenter::Bounds: return TavikExtensions::GetChildrenBounds(gameObject()).center;
        case AimCenter::Renderer:
            if (auto* r = renderer.Get()) return r->bounds().center;
            return transform()->position();
        case AimCenter::Collider:
            // This is the position of the collider's transform, so an offset of the shape within
            // the collider does not move the aim point.
            if (auto* c = collider.Get()) return c->transform()->position();
            return transform()->position();
        case AimCenter::Custom:
            if (auto* c = customCenter.Get()) return c->position();
            return engine::Vector3::zero();
    }
    return transform()->position();
}

// Health is not lowered here: the damage is handed to the listeners, and the unit then remembers
// who hit it.
void Attackable::Attack(float damage, CharacterController* attacker, engine::Vector3 hitPoint) {
    // A captain with a pack passes the hit to its first pack soldier; the loop stands for the
    // restart at step one for that soldier.
    Attackable* unit = this;
    while (unit) {
        if (attacker && !attacker->IsDestroyRequested()) {
            const engine::Vector3 offset = unit->transform()->position() - attacker->transform()->position();
            const float length = offset.magnitude();
            // Points from the attacker to the unit. A near-zero distance gives a zero vector
            // instead of a division by almost nothing.
            unit->_lastBulletDirection = length > 0.00001f ? offset / length : engine::Vector3::zero();
        }
        // A unit already at zero health takes no hit: it leaves the registry and its damage
        // listeners are not called.
        if (unit->ReadsZeroHealth()) {
            unit->Remove();
            return;
        }
        CaptainController* shielded = unit->type == AttackableType::Captain ? unit->captain.Get() : nullptr;
        Attackable* shield = nullptr;
        if (shielded && !shielded->soldiersPack.empty())
            if (SoldierController* first = shielded->soldiersPack.front().Get()) shield = first->Attackable();
        if (shield && shield != unit) {
            unit = shield;
            // The hit point belonged to the captain's body, so it is not passed on to the soldier.
            hitPoint = engine::Vector3::zero();
            continue;
        }
        break;
    }
    // Any listener may destroy the unit or the attacker, so both are held by reference and the
    // unit is checked again before each further step.
    engine::Ref<Attackable> self(unit);
    engine::Ref<CharacterController> attackerRef(attacker);
    unit->OnDamage.Invoke();
    if (self) unit->OnAttacked.Invoke(damage, attackerRef.Get(), hitPoint);
    if (self) unit->onAttacked.Invoke();
    if (self) unit->onDamage.Invoke(damage);
    if (!self) return;
    const float duration = gameData() ? gameData()->attackerDuration : 1.5f;
    unit->RecordAttacker(attackerRef.Get(), Now() + duration);
    if (unit->type != AttackableType::Soldier) return;
    SoldierController* soldierUnit = unit->soldier.Get();
    CaptainController* itsCaptain = soldierUnit ? soldierUnit->captain.Get() : nullptr;
    // A shielded captain passes its hits on, so this is how it still learns who is attacking its
    // pack.
    if (itsCaptain && soldierUnit->IsInPack())
        if (Attackable* captainUnit = itsCaptain->Attackable())
            captainUnit->RecordAttacker(attackerRef.Get(), Now() + kPackAttackedSeconds);
}

// Keeps one entry per attacker, and the new expiry replaces the old even when it is earlier: a
// note lasting until 13 becomes 12.5 after a hit at 11 that counts for 1.5 seconds.
void Attackable::RecordAttacker(CharacterController* attacker, double expiry) {
    for (auto& [who, until] : attackers)
        if (who.Get() == attacker) {
            until = expiry;
            return;
        }
    attackers.emplace_back(engine::Ref<CharacterController>(attacker), expiry);
}

void Attackable::UpdateAttackers() {
    const double now = Now();
    // Walks backward so that erasing an entry does not shift those still to be checked. Entries
    // whose attacker is gone, or was null from the start, are dropped too.
    for (size_t i = attackers.size(); i-- > 0;)
        if (now >= attackers[i].second || !attackers[i].first) attackers.erase(attackers.begin() + static_cast<long>(i));
}

// Can be called repeatedly: the search prevents a duplicate entry. A unit at zero health is
// removed instead of added.
void Attackable::Add() {
    if (ReadsZeroHealth()) {
        Remove();
        return;
    }
    TeamList* list = TeamOf(team);
    if (!list) {
        Attackables().emplace_back(team, TeamList{});
        list = &Attackables().back().second;
    }
    const engine::Ref<Attackable> self(this);
    if (std::find(list->begin(), list->end(), self) == list->end()) list->push_back(self);
    // Remove looks in this team's list, so it must be set whenever the unit joins one.
    _registeredTeam = team;
    _isRemoved = false;
}

void Attackable::Remove() {
    engine::Ref<Attackable> self(this);
    // Raised on each call, before the check for an earlier removal, so listeners also hear of
    // units that are disabled or change team, and may hear of one unit more than once.
    OnDeath().Invoke(this);
    // A listener may have destroyed this unit, and then its members must not be touched.
    if (!self || _isRemoved) return;
    // The list it joined, even when `team` was written directly since (content and the level
    // builder set it before the unit's first frame): a stale entry would stay a target forever.
    if (TeamList* list = TeamOf(_registeredTeam)) {
        auto it = std::find(list->begin(), list->end(), self);
        if (it != list->end()) {
            list->erase(it);
            _isRemoved = true;
        }
    }
}

// The order matters: OnDeath listeners still see the old team, and Add then files the unit under
// the new one.
void Attackable::SetTeam(int newTeam) {
    Remove();
    team = newTeam;
    Add();
}

// Returns active units of other teams nearer than the distance, ordered by angle from the origin's
// forward and not by distance. The pointers are raw, so use them at once and do not store them.
std::vector<Attackable*> Attackable::GetAttackables(int team, const engine::Transform* origin, float distance) {
    std::vector<Attackable*> result;
    if (!origin) return result;
    const engine::Vector3 position = origin->position();
    const engine::Vector3 forward = origin->forward();
    struct Candidate {
        Attackable* unit;
        float cosine;
    };
    // Every unit of the other teams, resolved first: the walk below then asks for each unit's
    // object and transform a few units ahead, as the hundreds of them lie apart in memory.
    static std::vector<Attackable*> units;
    // The static list keeps its capacity between calls, so calls must not overlap on several
    // threads.
    units.clear();
    for (auto& [key, list] : Attackables()) {
        if (key == team) continue;
        for (const auto& ref : list)
            if (Attackable* unit = ref.Get()) units.push_back(unit);
    }
    std::vector<Candidate> candidates;
    TavikExtensions::VisitPrefetching(
        units,
        [](const Attackable* ahead) {
            __builtin_prefetch(ahead->gameObject());
            __builtin_prefetch(ahead->transform());
        },
        [&](size_t i) {
            Attackable* unit = units[i];
            if (!unit->gameObject()->activeInHierarchy()) return;
            const engine::Vector3 offset = unit->transform()->position() - position;
            const float length = offset.magnitude();
            // Written as a negation so that a NaN length is rejected as well.
            if (!(length < distance)) return;
            // A unit standing on the shooter has no direction: it sorts as straight ahead, and
            // no comparison ever sees a NaN.
            const float cosine = length > 1e-6f ? engine::Vector3::Dot(forward, offset / length) : 1.0f;
            candidates.push_back({unit, std::isfinite(cosine) ? cosine : 1.0f});
        });
    // A unit dead ahead at 20 units has cosine 1 and comes before one at 45 degrees and 5 units,
    // with about 0.71. Equal cosines keep their registry order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.cosine > b.cosine; });
    bool anyCaptainOrBuilding = false;
    for (const Candidate& c : candidates)
        if (c.unit->type != AttackableType::Soldier) anyCaptainOrBuilding = true;
    // Neutral soldiers never count; walking ones only when nothing stronger is in range, and then
    // after all the rest, last to first.
    result.reserve(candidates.size());
    std::vector<Attackable*> walking;
    for (const Candidate& c : candidates) {
        Attackable* unit = c.unit;
        if (unit->type == AttackableType::Soldier) {
            if (unit->team == -1) continue;
            SoldierController* s = unit->soldier.Get();
            // Walking here means driven by crowd inputs and not in a pack; pack soldiers pass
            // straight to the result.
            if (s && s->crowdInputs() && !s->IsInPack()) {
                if (!anyCaptainOrBuilding) walking.push_back(unit);
                continue;
            }
        }
        result.push_back(unit);
    }
    // With walkers W1 at cosine 0.9 and W2 at 0.5 after a pack soldier P, the result is P, W2, W1.
    result.insert(result.end(), walking.rbegin(), walking.rend());
    return result;
}

}  // namespace game

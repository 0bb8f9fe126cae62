/*
 * Scores a bot's support choices: defending, exploring, fleeing, investing, getting unstuck and
 * turning. An Eval picks a target and returns it with a score and stop distances, or a zero score
 * without a target when something it needs is absent. The bot stores the winning result, and the
 * completion tests read it back through bot.target and bot.evalData(). The personality weights in
 * BotInputs scale many of the scores, so the same situation leads different bots to different
 * choices. Little state is kept here: AIUnstuckBehavior has its timer and AITurn the point it
 * walks to.
 */
#include "battle/ai/AISupportBehaviors.h"

#include "battle/ai/BotInputs.h"
#include "battle/buildings/Building.h"
#include "battle/buildings/CaptainMergeZone.h"
#include "battle/match/Target.h"
#include "battle/units/Attackable.h"
#include "battle/units/CaptainController.h"
#include "battle/units/SoldierController.h"

#include "core/GameData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

float AttackDistance(const TavikBehavior& behavior) {
    const game::GameData* data = behavior.gameData();
    return data ? data->attackDistance : 10.0f;
}

// The fallback equals the one BotInputs uses for planning and following paths, so without game
// data both sides still agree on when a place is reached.
float NavigationTolerance(const TavikBehavior& behavior) {
    const game::GameData* data = behavior.gameData();
    return data ? data->navigationTolerance : 1.33f;
}

// Counts entries, including those whose attacker is already gone, so a positive count doesn't
// promise a live attacker.
int AttackerCount(CharacterController& unit) {
    const Attackable* attackable = unit.Attackable();
    return attackable ? static_cast<int>(attackable->attackers.size()) : 0;
}

// The result can be null even for a list with entries, since the front reference may have lost its
// object. Callers have to test it.
CharacterController* FirstAttacker(const Attackable* attackable) {
    return attackable && !attackable->attackers.empty() ? attackable->attackers.front().first.Get() : nullptr;
}

// A captain's own strength, a soldier's captain's; 0 for a soldier without one.
float StrengthOf(CharacterController* unit) {
    if (auto* captain = dynamic_cast<CaptainController*>(unit)) return captain->strength();
    if (auto* soldier = dynamic_cast<SoldierController*>(unit))
        if (CaptainController* leader = soldier->captain.Get()) return leader->strength();
    return 0;
}

// How near the captain's centre can come to the tower's from any side: the body's half diagonal
// on the ground, the captain's girth and a little room. A stop inside that is never reached, and a
// bot steering on into the wall neither stands to shoot nor asks for a new aim.
float ReachOf(Building& tower, CharacterController& captain) {
    const engine::Collider* body = tower.collider.Get();
    if (!body) return 0;
    const engine::Vector3 half = body->bounds().extents;
    const engine::Collider* own = captain.collider.Get();
    const float girth = own ? std::max(own->bounds().extents.x, own->bounds().extents.z) : 0.0f;
    // Half extents of 3 and 4 give a diagonal of 5; with a girth of 0.5 the reach is 5.6. The
    // diagonal covers the corners, the farthest the body extends on the ground.
    return std::sqrt(half.x * half.x + half.z * half.z) + girth + 0.1f;
}

// Neither argument may be null; the callers test theirs first.
float Distance(const engine::Component* a, const engine::Component* b) {
    return engine::Vector3::Distance(a->transform()->position(), b->transform()->position());
}

}  // namespace

// --- defending

AIBehavior::Result AIDefendCrowd::Eval(BotInputs& bot, CharacterController& captain) {
    // Just the first attacker decides whether the fight is worth taking, while the rest raise the
    // count. At a weight of 1, one attacker scores e ≈ 2.72 and two score 2e² ≈ 14.78. If the
    // first attacker is gone or too strong, the score is 0. The target is the captain itself, so
    // the bot has nowhere else to go.
    const int n = AttackerCount(captain);
    float a = 1;
    if (n > 0) {
        CharacterController* first = FirstAttacker(captain.Attackable());
        a = first && IsStrongerThan(captain.team(), first->team(), bot.interactWithStronger) ? 1.0f : 0.0f;
    }
    return {
        a * CountFactor(n) * bot.defendCrowd, engine::Ref<engine::Component>(&captain), {0, AttackDistance(*this), {}}};
}

bool AIDefendCrowd::IsCompleted(BotInputs& /*bot*/, CharacterController& captain) {
    return AttackerCount(captain) == 0;
}

AIBehavior::Result AIDefendTower::Eval(BotInputs& bot, CharacterController& captain) {
    auto* own = dynamic_cast<CaptainController*>(&captain);
    if (!own) return {0, {}, {}};
    // Starting at 0 with a strict comparison shuts out towers without attackers and those whose
    // first attacker is gone or too strong. A tower that gets through therefore had a live first
    // attacker, which becomes the target below.
    float best = 0;
    Building* bestTower = nullptr;
    for (const engine::Ref<Building>& ref : own->buildings) {
        Building* tower = ref.Get();
        if (!tower) continue;
        Attackable* unit = tower->Attackable();
        const int n = unit ? static_cast<int>(unit->attackers.size()) : 0;
        CharacterController* first = FirstAttacker(unit);
        const float s = first && IsStrongerThan(captain.team(), first->team(), bot.interactWithStronger) ? 1.0f : 0.0f;
        // Two attackers on a tower 10 units away, at a weight of 1, score about 1.54 × 14.78 ≈
        // 22.8. The count grows exponentially, so a crowded tower usually outweighs a nearer one
        // with a single attacker.
        const float score = DistanceFactor(DistanceTo(tower)) * CountFactor(n) * bot.defendTower * s;
        if (score > best) {
            best = score;
            bestTower = tower;
        }
    }
    if (!bestTower) return {0, {}, {}};
    // The bot walks to the attacker, not to the tower, and closes to a third of the attack
    // distance: 3.33 for 10. The tower travels along as otherTarget, because IsCompleted watches
    // its attackers rather than the one being chased.
    const float stop = AttackDistance(*this) / 3;
    return {best,
            engine::Ref<engine::Component>(FirstAttacker(bestTower->Attackable())),
            {stop, stop, engine::Ref<engine::Component>(bestTower)}};
}

// A tower that is gone counts as completed, as does one whose attacker list has emptied. The
// chased attacker's own fate isn't looked at.
bool AIDefendTower::IsCompleted(BotInputs& bot, CharacterController& /*captain*/) {
    auto* tower = dynamic_cast<Building*>(bot.evalData().otherTarget.Get());
    const Attackable* unit = tower ? tower->Attackable() : nullptr;
    return !unit || unit->attackers.empty();
}

// --- exploring

// Only places of the world: interface objects and what the bot cannot walk to are passed over.
AIBehavior::Result AIExplore::Eval(BotInputs& /*bot*/, CharacterController& captain) {
    // Holds components, not objects, so an object with four components is four times as likely to
    // be drawn as one with a single component.
    std::vector<engine::Component*> places;
    for (engine::GameObject* object : engine::AllSceneObjects(false)) {
        if (object->GetComponentInParent<engine::RectTransform>(true)) continue;
        for (const auto& component : object->components())
            if (!component->IsDestroyRequested()) places.push_back(component.get());
    }
    const engine::Vector3 from = captain.transform()->position();
    engine::NavMeshHit start;
    if (places.empty() || !engine::NavMesh::SamplePosition(from, start, 10, engine::NavMesh::AllAreas))
        return {0, {}, {}};
    // Bounds the path searches in one evaluation. The draws are independent, so the same place can
    // come up twice, and eight failures give a zero score.
    constexpr int kTries = 8;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        engine::Component* place =
            places[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(places.size())))];
        // A place qualifies if walkable ground lies within the navigation tolerance of it and a
        // complete path leads there; a partial path would end short of it. The score is a flat 20,
        // whatever the distance, so exploring wins when nothing more urgent scores higher.
        engine::NavMeshHit end;
        engine::NavMeshPath path;
        if (engine::NavMesh::SamplePosition(place->transform()->position(), end, NavigationTolerance(*this),
                                            engine::NavMesh::AllAreas) &&
            engine::NavMesh::CalculatePath(start.position, end.position, engine::NavMesh::AllAreas, path) &&
            path.status == engine::NavMeshPathStatus::PathComplete)
            return {20, engine::Ref<engine::Component>(place), {0, 0, {}}};
    }
    return {0, {}, {}};
}

// Measured to where the place is now, not to where it was when chosen. A place that has gone ends
// the walk too.
bool AIExplore::IsCompleted(BotInputs& bot, CharacterController& captain) {
    engine::Component* place = bot.target.Get();
    return !place || Distance(&captain, place) < NavigationTolerance(*this);
}

// --- fleeing

AIBehavior::Result AIFleaBehavior::Eval(BotInputs& bot, CharacterController& captain) {
    const Attackable* unit = captain.Attackable();
    auto* match = gameInstance();
    if (!unit || unit->attackers.empty() || !match) return {0, {}, {}};
    CharacterController* enemy = nullptr;
    // Finds the strongest live attacker, a soldier counting with its captain's strength. Ties keep
    // the earlier entry, and entries whose attacker is gone are skipped.
    for (const auto& [attacker, time] : unit->attackers) {
        CharacterController* candidate = attacker.Get();
        if (candidate && (!enemy || StrengthOf(candidate) > StrengthOf(enemy))) enemy = candidate;
    }
    if (!enemy) return {0, {}, {}};
    // The refuge is the tower that lies farthest on the bot's side of the enemy. Measured the other
    // way round (from the bot less from the enemy), the pick lay beyond the enemy, and a fleeing
    // captain ran through the crowd it fled from.
    Building* refuge = nullptr;
    // A tower 30 from the enemy and 12 from the bot has a gap of 18; one 8 from the enemy and 20
    // from the bot has −12. The test for an empty refuge lets the first tower in even with a
    // negative gap, so the starting 0 is no threshold.
    float bestGap = 0;
    for (const engine::Ref<Building>& ref : match->buildings) {
        Building* tower = ref.Get();
        if (!tower) continue;
        const float gap = Distance(enemy, tower) - DistanceTo(tower);
        if (!refuge || gap > bestGap) {
            refuge = tower;
            bestGap = gap;
        }
    }
    // The same strength test as in AIDefendCrowd, turned round, but made against the strongest
    // attacker instead of the first. It also yields 1 when either team has no captain entry. With
    // the default factor of 5, one attacker then scores about 13.6.
    const float weaker = IsStrongerThan(captain.team(), enemy->team(), bot.interactWithStronger) ? 0.0f : 1.0f;
    const float score = scoreFactor * weaker * CountFactor(static_cast<int>(unit->attackers.size()));
    return {score, engine::Ref<engine::Component>(refuge), {0, AttackDistance(*this), {}}};
}

bool AIFleaBehavior::IsCompleted(BotInputs& /*bot*/, CharacterController& captain) {
    return AttackerCount(captain) == 0;
}

// --- investing

AIBehavior::Result AIInvestCaptain::Eval(BotInputs& bot, CharacterController& captain) {
    auto* own = dynamic_cast<CaptainController*>(&captain);
    auto* match = gameInstance();
    const game::GameData* data = gameData();
    if (!own || !match || !data || own->soldiersPack.empty() || own->mergeLevel >= data->captainMergeMaxLevel)
        return {0, {}, {}};
    const int team = captain.team();
    CaptainMergeZone* zone = Nearest(match->mergeZones, [team](CaptainMergeZone& z) { return z.team() == team; });
    if (!zone) return {0, {}, {}};
    // GetScore is virtual, so AIInvestCaptainSparsely shares this zone search and changes only the
    // score. The bot halts at 0.25 from the zone's centre and sets off again at 0.5, which keeps
    // it from twitching at a single limit.
    return {GetScore(DistanceTo(zone), bot, *own), engine::Ref<engine::Component>(zone), {0.25f, 0.5f, {}}};
}

// At distance 10, a weight of 1, the default factor of 2 and a half full pack, the score is about
// 1.54 × 1 × (2 × 0.5) = 1.54.
float AIInvestCaptain::GetScore(float distance, BotInputs& bot, CaptainController& captain) {
    return DistanceFactor(distance) * bot.investCaptain * (factor * PackRatio(captain));
}

// Ends below three soldiers or at captainMergeMaxUpgradeLevel, a different setting from the
// captainMergeMaxLevel that Eval checks. Change the two with that in mind.
bool AIInvestCaptain::IsCompleted(BotInputs& /*bot*/, CharacterController& captain) {
    auto* own = dynamic_cast<CaptainController*>(&captain);
    const game::GameData* data = gameData();
    return !own || !data || own->soldiersPack.size() < 3 || own->mergeLevel >= data->captainMergeMaxUpgradeLevel;
}

// All or nothing: a pack of 4 scores 10 when the zone is nearer than 8 units, and a pack of 3
// never qualifies. The reach grows with the pack, so a larger crowd accepts a longer walk.
float AIInvestCaptainSparsely::GetScore(float distance, BotInputs& bot, CaptainController& captain) {
    const game::GameData* data = gameData();
    const auto pack = static_cast<float>(captain.soldiersPack.size());
    const bool wanted = bot.investCaptainSparsely && distance < 2 * pack && pack > 3 && data &&
                        captain.mergeLevel < data->captainMergeMaxUpgradeLevel;
    return wanted ? 10.0f : 0.0f;
}

AIBehavior::Result AIInvestTower::Eval(BotInputs& bot, CharacterController& captain) {
    auto* own = dynamic_cast<CaptainController*>(&captain);
    auto* match = gameInstance();
    const game::GameData* data = gameData();
    if (!own || !match || !data) return {0, {}, {}};
    const int team = captain.team();
    const float full = data->buildingHealth;
    Building* tower =
        Nearest(match->buildings, [team, full](Building& b) { return b.team() == team && b.Health() < full; });
    if (!tower) return {0, {}, {}};
    // The stop grows with the tower's body so that the bot can actually get inside it: a reach of
    // 5.6 replaces the minimum of 1.43. A tower without a collider has a reach of 0 and keeps the
    // minimum.
    const float stop = std::max(1.43f, ReachOf(*tower, captain));
    return {GetScore(DistanceTo(tower), bot, *own), engine::Ref<engine::Component>(tower), {stop, stop, {}}};
}

float AIInvestTower::GetScore(float distance, BotInputs& bot, CaptainController& captain) {
    return DistanceFactor(distance) * bot.investTower * (factor * PackRatio(captain));
}

bool AIInvestTower::IsCompleted(BotInputs& bot, CharacterController& captain) {
    auto* own = dynamic_cast<CaptainController*>(&captain);
    auto* tower = dynamic_cast<Building*>(bot.target.Get());
    const game::GameData* data = gameData();
    return !own || !tower || !data || own->soldiersPack.size() < 3 || tower->Health() >= data->buildingHealth;
}

// --- getting unstuck

AIBehavior::Result AIUnstuckBehavior::Eval(BotInputs& bot, CharacterController& /*captain*/) {
    auto* match = gameInstance();
    if (!match) return {0, {}, {}};
    // The first live tower is taken whatever its distance, and later ones must be strictly
    // farther. Team plays no part in the choice.
    Building* farthest = nullptr;
    float bestDistance = 0;
    for (const engine::Ref<Building>& ref : match->buildings) {
        Building* tower = ref.Get();
        if (!tower) continue;
        const float distance = DistanceTo(tower);
        if (!farthest || distance > bestDistance) {
            farthest = tower;
            bestDistance = distance;
        }
    }
    if (!farthest) return {0, {}, {}};
    const float tolerance = NavigationTolerance(*this);
    return {GetScore(bot), engine::Ref<engine::Component>(farthest), {tolerance, tolerance, {}}};
}

// Grows with the drift that BotInputs::OnPhysicsStep adds up. At the default factor a total of 200
// scores 20, level with AIExplore.
float AIUnstuckBehavior::GetScore(BotInputs& bot) {
    return bot.stuck * factor;
}

// Measures how long the body has followed its steering. Each tick leaves both values at 0, so the
// next finds them equal unless a physics step has recorded new drift, and that restarts the timer.
// More than one second without drift completes the behaviour. The exact float comparison works
// because the zero is assigned, not computed.
void AIUnstuckBehavior::Tick(BotInputs& bot, CharacterController& /*captain*/) {
    if (bot.stuck == _lastUnstuck)
        _unstuckDuration += engine::Time::deltaTime();
    else
        _unstuckDuration = 0;
    bot.stuck = 0;
    _lastUnstuck = 0;
    // Makes nearly any opponent pass as beatable, here and in the avoidance of BotInputs. The
    // value stays after this behaviour ends.
    bot.interactWithStronger = 10;
}

bool AIUnstuckBehavior::IsCompleted(BotInputs& /*bot*/, CharacterController& /*captain*/) {
    return _unstuckDuration > 1;
}

// --- turning

void AITurn::OnCreate() {
    // The point is a child of this object and so moves along with the bot. The copy constructor
    // leaves it out, which means a copy makes its own here.
    engine::GameObject* point = engine::GameObject::Create("Turn Target");
    point->transform()->SetParent(transform(), false);
    _target = engine::Ref<Target>(point->AddComponent<Target>());
}

AIBehavior::Result AITurn::Eval(BotInputs& /*bot*/, CharacterController& /*captain*/) {
    Target* point = _target.Get();
    if (!point) return {0, {}, {}};
    const game::GameData* data = gameData();
    const BaseCharacterController* player = data ? data->player.Get() : nullptr;
    const bool far = !player || engine::Vector3::Distance(player->transform()->position(), transform()->position()) >
                                    AttackDistance(*this);
    // An offset of (2, 1, 5) becomes (−2, 0, 5): x is mirrored and height dropped. With the player
    // within attack distance the point sits on the bot itself, leaving nothing to walk to. This is
    // decided at evaluation, not each frame.
    point->transform()->set_localPosition(far ? engine::Vector3(-offset.x, 0, offset.z) : engine::Vector3::zero());
    return {1, engine::Ref<engine::Component>(point), {0, 0, {}}};
}

}  // namespace game

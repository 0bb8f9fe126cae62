/*
 * Fires bullets at the character's target and deals their damage on landing. Enabling starts
 * ShootRoutine, which waits for a target and for the aim to line up, then starts one Shoot per
 * shot without waiting for it to land. Shoot creates the bullet, flies it in a straight line and,
 * if it lands close enough, calls SpreadHit. That carries damage beyond one unit's health over to
 * others of the same pack, with NextReceiver choosing who is next.
 */
#include "battle/units/ShootAbility.h"

#include "battle/buildings/Building.h"
#include "battle/units/AimAbility.h"
#include "battle/units/Attackable.h"
#include "battle/units/Bullet.h"
#include "battle/units/CaptainController.h"
#include "battle/units/SoldierController.h"
#include "core/GameData.h"
#include "feedback/Feedback.h"
#include "util/TavikCoroutiner.h"
#include "util/TavikExtensions.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenWaits.h"

#include <algorithm>

namespace game {

namespace {

// A bullet that lands farther than this from its target's aim point misses it.
constexpr float kHitRadius = 2;

float Health(const Attackable* unit) { return unit->GetHealth ? unit->GetHealth() : 0.0f; }

// The pack soldier nearest to `from`; ties go to pack order.
Attackable* NearestOfPack(const CaptainController* captain, engine::Vector3 from) {
    // Stays null when no soldier in the pack has a live Attackable, and the damage then stops
    // there.
    Attackable* nearest = nullptr;
    float best = 0;
    for (const auto& ref : captain->soldiersPack) {
        SoldierController* soldier = ref.Get();
        Attackable* unit = soldier ? soldier->Attackable() : nullptr;
        if (!unit) continue;
        // Squared distances order the same way as real ones (9 against 16 for 3 and 4), which
        // saves the square root.
        const float d = (soldier->transform()->position() - from).sqrMagnitude();
        if (!nearest || d < best) {
            nearest = unit;
            best = d;
        }
    }
    return nearest;
}

Attackable* NextReceiver(Attackable* target, Attackable* initialTarget) {
    if (!target) return nullptr;
    // Distance is measured from the unit first hit, so damage spreads outward from the point of
    // impact; if that unit is gone, the current target's position serves.
    const engine::Vector3 from = initialTarget ? initialTarget->transform()->position() : target->transform()->position();
    if (target->type == Attackable::AttackableType::Captain) {
        CaptainController* captain = target->captain.Get();
        if (!captain) return nullptr;
        // The pack shields its captain: the captain takes damage only when the pack is empty.
        if (captain->soldiersPack.empty()) return target;
        return NearestOfPack(captain, from);
    }
    // Captains are handled above, so this applies to soldiers and buildings: one that is still
    // alive takes the hit itself.
    if (target->GetHealth && target->GetHealth() > 0) return target;
    if (target->type == Attackable::AttackableType::Building) return target;
    SoldierController* soldier = target->soldier.Get();
    CaptainController* captain = soldier ? soldier->captain.Get() : nullptr;
    if (!captain) return nullptr;
    // A dead soldier may be returned here; SpreadHit sees its zero health and ends.
    if (captain->soldiersPack.empty()) return target;
    return NearestOfPack(captain, from);
}

// The spill-over of one hit; `attacker` may be gone (a shot outlives its shooter).
void SpreadHit(Attackable* initialTarget, float damage, CharacterController* attacker, engine::Vector3 hitPoint) {
    // An attack may destroy units in the middle of the loop, so each one is held by a Ref and
    // looked up again in every round.
    engine::Ref<Attackable> initial(initialTarget);
    engine::Ref<CharacterController> attackerRef(attacker);
    engine::Ref<Attackable> next(NextReceiver(initialTarget, initialTarget));
    engine::Ref<CaptainController> captain(initialTarget && initialTarget->type == Attackable::AttackableType::Captain
                                               ? initialTarget->captain.Get()
                                               : nullptr);
    while (damage > 0) {
        if (!next) return;
        // Once a captain is known, each round starts again from it, so NextReceiver offers the
        // nearest pack soldier first and the captain last.
        if (CaptainController* c = captain.Get()) next = c->Attackable();
        next = NextReceiver(next.Get(), initial.Get());
        Attackable* receiver = next.Get();
        if (!receiver || (receiver->GetHealth && receiver->GetHealth() == 0)) return;
        // Must be read before the attack, which lowers it. Damage of 10 on a soldier with 4 health
        // leaves 6 for the next receiver; damage of 3 leaves -1 and ends the loop.
        const float absorbed = Health(receiver);
        // The captain is noted before the soldier is hit, because the soldier may be gone
        // afterwards and the rest of the damage still has to find the pack.
        if (!captain && initial && initial->type == Attackable::AttackableType::Soldier)
            if (SoldierController* s = initial->soldier.Get()) captain = s->captain;
        receiver->Attack(damage, attackerRef.Get(), hitPoint);
        damage -= absorbed;
    }
}

}  // namespace

void ShootAbility::OnCreate() {
    _aimAbility = characterController() ? characterController()->GetCharacterComponent<AimAbility>(true) : nullptr;
    BaseAbility::OnCreate();
    // Second try, for when the controller or its aim ability could not be found before the base
    // creation ran.
    if (!_aimAbility)
        if (CharacterController* c = characterController()) _aimAbility = c->GetCharacterComponent<AimAbility>(true);
}

void ShootAbility::OnEnabled() { StartRoutine(ShootRoutine()); }

Attackable* ShootAbility::GetTargetRelative(Attackable* target, Attackable* initialTarget) {
    return NextReceiver(target, initialTarget);
}

void ShootAbility::Attack(Attackable* initialTarget, float damage, CharacterController* /*attacker*/,
                          engine::Vector3 hitPoint) {
    // The attacker passed in is ignored; the hit is credited to the character that owns this
    // ability.
    SpreadHit(initialTarget, damage, characterController(), hitPoint);
}

engine::Routine ShootAbility::ShootRoutine() {
    CharacterController* shooter = characterController();
    game::GameData* data = gameData();
    float first = 0.3f;
    if (shooter && data && dynamic_cast<SoldierController*>(shooter))
        first = std::max(engine::Random::Range(0.0f, data->shootRandomDelay), 0.3f);
    co_await engine::Seconds(first);
    while (true) {
        if (!gameObject()->activeInHierarchy()) co_return;
        shooter = characterController();
        if (!shooter) co_return;
        co_await engine::Until([shooter] { return static_cast<bool>(shooter->target); });
        co_await engine::Until([this] {
            AimAbility* aim = _aimAbility.Get();
            // A character without an aim ability counts as aligned and shoots as soon as it has a
            // target.
            return !aim || aim->IsAligned();
        });
        // Started through the coroutiner and not awaited, so the next shot's delay counts from
        // firing, not from landing.
        TavikCoroutiner::Start(Shoot(engine::Ref<ShootAbility>(this)));
        float wait = data ? data->shootDelay : 1.0f;
        // Read anew for each shot, so a change to the captain's delay takes effect from the next
        // wait.
        if (auto* captain = dynamic_cast<CaptainController*>(shooter)) wait = captain->shootDelay;
        co_await engine::Seconds(wait);
    }
}

engine::Routine ShootAbility::Shoot(engine::Ref<ShootAbility> ability) {
    ShootAbility* self = ability.Get();
    CharacterController* shooterNow = self ? self->characterController() : nullptr;
    game::GameData* data = self ? self->gameData() : nullptr;
    if (!shooterNow || !data || !shooterNow->target) co_return;
    // Whatever is needed after the flight is kept as a Ref or a plain value. The raw pointers in
    // this routine, self included, are for use before the wait only, since their objects may be
    // gone when it resumes.
    engine::Ref<CharacterController> shooter(shooterNow);
    engine::Ref<Attackable> target = shooterNow->target;
    if (shooterNow->team() == 0)
        if (auto* instance = self->gameInstance()) instance->shootCount += 1;
    if (!target->gameObject()->activeInHierarchy() || !data->bullet) co_return;
    engine::Transform* muzzle = shooterNow->bulletSpawn ? shooterNow->bulletSpawn.Get() : shooterNow->transform();
    auto* bulletObject = dynamic_cast<engine::GameObject*>(
        self->Instantiate(data->bullet.Get(), muzzle->position(), muzzle->rotation()));
    Bullet* bulletNow = bulletObject ? bulletObject->GetComponent<Bullet>() : nullptr;
    if (!bulletNow) co_return;
    AimAbility* aim = self->_aimAbility.Get();
    const engine::Vector3 direction = aim ? aim->GetTargetDirection() : target->GetCenter() - muzzle->position();
    // A direction shorter than about a millionth of a unit cannot be looked along, so the bullet
    // then keeps the muzzle's rotation.
    if (direction.sqrMagnitude() > 1e-12f) bulletObject->transform()->set_rotation(engine::Quaternion::LookRotation(direction));
    TavikExtensions::SetGlobalParent(bulletObject->transform(), "Bullets", true);
    auto* captainShooter = dynamic_cast<CaptainController*>(shooterNow);
    // Fixed at the moment of firing: a damage upgrade gained during the flight does not change
    // this shot.
    const float damage = captainShooter ? captainShooter->damage : data->bulletDamage;
    bulletNow->Initialize(damage, shooterNow, self, target.Get(), data->bulletSpeed);
    const uint64_t generation = bulletNow->generation();
    engine::Ref<Bullet> bullet(bulletNow);
    engine::Transform* bt = bulletObject->transform();
    const float distance = (target->GetCenter() - bt->position()).magnitude();
    // The end point is set now, at the target's present distance, and does not follow it, so a
    // moving target can be missed. Being speed based, the last argument is a speed: 20 units at
    // speed 10 take 2 seconds.
    engine::Tween flight = engine::TweenShortcuts::Move(bt, bt->position() + bt->forward() * distance, data->bulletSpeed)
                               .SetEase(engine::Ease::Linear)
                               .SetSpeedBased();
    if (engine::Animator* a = self->animator()) a->SetTrigger("Fire");
    Feedback::Execute("Shoot")->SetTarget(bulletObject);
    bool playerSide = shooterNow->isPlayer();
    if (auto* soldier = dynamic_cast<SoldierController*>(shooterNow))
        playerSide = soldier->captain && soldier->captain->isPlayer();
    if (playerSide) Feedback::Execute("Shoot_Player")->SetTarget(bulletObject);
    co_await engine::WaitForCompletion(flight);
    // A bullet handed out again by the pool belongs to a newer shot: this one is over.
    Bullet* landed = bullet.Get();
    if (!landed || landed->generation() != generation || landed->isRemoved()) co_return;
    // hasHit marks a bullet that has already struck something on its way, so it must not deal
    // damage a second time.
    if (Attackable* t = target.Get(); t && !landed->hasHit) {
        // With a radius of 2, landing 1.9 away hits and exactly 2 away misses. Buildings are hit
        // at any distance from their centre.
        const bool close = (landed->transform()->position() - t->GetCenter()).magnitude() < kHitRadius;
        if (close || t->type == Attackable::AttackableType::Building)
            SpreadHit(t, damage, shooter.Get(), landed->transform()->position());
    }
    // Looked up again because spreading the damage may have removed the bullet or put it to use in
    // another shot.
    landed = bullet.Get();
    if (landed && landed->generation() == generation && !landed->hasHit) landed->Remove();
}

}  // namespace game

/*
 * Gives a fighting unit its team, colour, health, hit handling and death. OnCreate subscribes to
 * the unit's Attackable, so damage arrives through its OnAttacked event, is subtracted in
 * OnAttacked and, at zero health, goes on to Death and UnitDeath. The team is stored in the
 * Attackable, not here: team, Color and SetColor read it from there, and a character without one
 * reports team -1 and keeps the base class's death. The subscriptions made in OnCreate are
 * released in OnDestroyed.
 */
#include "battle/units/CharacterController.h"

#include "battle/units/Attackable.h"
#include "battle/units/CaptainController.h"
#include "battle/units/ColorData.h"
#include "battle/units/PlayerController.h"
#include "battle/units/SoldierController.h"
#include "characters/BaseRagdollBehavior.h"
#include "core/GameData.h"
#include "core/TavikSceneReference.h"
#include "feedback/Feedback.h"
#include "feedback/effects/ParticleEffectsData.h"
#include "util/TavikCoroutiner.h"
#include "util/TavikExtensions.h"

#include "engine/core/Application.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

// Read in place: every soldier asks at each of its refreshes.
const std::string& LevelSceneName(const game::GameData* data) {
    // Static, so the returned reference stays valid after the call when there is no data or no
    // scene.
    static const std::string none;
    const TavikSceneReference* scene = data ? data->levelCurrentScene.Get() : nullptr;
    return scene ? scene->value().SceneName() : none;
}

}  // namespace

game::Attackable* CharacterController::Attackable() {
    if (IsDestroyRequested()) return nullptr;
    // The search is repeated while the reference is empty, so an Attackable that appears among the
    // children later is still found.
    if (!_attackableLooked || !_attackable) {
        _attackableLooked = true;
        _attackable = gameObject()->GetComponentInChildren<game::Attackable>(true);
    }
    return _attackable.Get();
}

int CharacterController::team() {
    game::Attackable* unit = Attackable();
    // -1 stands for no team; ColorData answers any negative team with its neutral colour.
    return unit ? unit->team : -1;
}

engine::Color CharacterController::Color() {
    game::GameData* data = gameData();
    const ColorData* table = data ? data->colorData.Get() : nullptr;
    // White is used only when there is no table; a unit without a team is painted by the table's
    // neutral colour instead.
    return table ? table->GetColor(team()) : engine::Color(1, 1, 1, 1);
}

bool CharacterController::_isInTesting() const {
    // The name must match exactly and only in the editor, whereas the onboarding check accepts any
    // scene name that contains its word.
    return engine::Application::isEditor() && LevelSceneName(gameData()) == "Testing";
}

bool CharacterController::_isInOnboarding() const {
    return LevelSceneName(gameData()).find("Onboarding") != std::string::npos;
}

void CharacterController::OnCreate() {
    BaseCharacterController::OnCreate();
    Reset();
    // Only battle units (those with an Attackable) take the battle's health and death; the
    // framework's other characters (runner levels) keep theirs.
    if (game::GameData* data = gameData(); data && IsBattleUnit() && !_isInTesting() && !_isInOnboarding()) {
        // Captains and the remaining battle units take their health from different settings. In
        // testing and onboarding scenes this is skipped, and the health the character already has
        // stays.
        health = dynamic_cast<CaptainController*>(this) ? data->captainHealth : data->soldierHealth;
        initialHealth = health;
    }
    // This event is shared by all units, so the handler has to compare the dead unit with its own
    // target. Before the double colon C++ looks up types only, so Attackable names the class here
    // and not the method.
    _deathToken = Attackable::OnDeath().Subscribe(this, [this](game::Attackable* unit) { OnAttackableDeath(unit); });
    if (game::Attackable* unit = Attackable()) {
        _attackedToken = unit->OnAttacked.Subscribe(
            this, [this](float damage, CharacterController* attacker, engine::Vector3 hitPoint) {
                OnAttacked(damage, attacker, hitPoint);
            });
        // The closure holds a Ref rather than a bare this, because the Attackable may ask for
        // health after the controller is gone; it then gets 0, which reads as dead.
        unit->GetHealth = [self = engine::Ref<CharacterController>(this)]() {
            CharacterController* c = self.Get();
            return c ? c->health : 0.0f;
        };
    }
    // Taken last, so that units which skipped the battle settings also record the health they
    // start with.
    initialHealth = health;
    initialSpeed = speed;
}

void CharacterController::Reset() {
    BaseCharacterController::Reset();
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // Tilting is frozen while turning about Y stays free. Constraints are added and removed
        // one by one, so position constraints set elsewhere are kept.
        TavikExtensions::AddConstraints(body, engine::RigidbodyConstraints::FreezeRotationX |
                                                  engine::RigidbodyConstraints::FreezeRotationZ);
        TavikExtensions::RemoveConstraints(body, engine::RigidbodyConstraints::FreezeRotationY);
        body->set_interpolation(engine::RigidbodyInterpolation::Interpolate);
    }
}

void CharacterController::OnFirstFrame() {
    // Assigning the team it already has is deliberate work: it runs the Remove and Add pair and
    // paints the unit for the first time.
    if (game::Attackable* unit = Attackable()) SetTeam(unit->team);
}

void CharacterController::OnAttackableDeath(game::Attackable* unit) {
    // Both the reference and the flag are cleared, since PlayerController shows its target marker
    // by the flag alone.
    if (unit && target.Get() == unit) {
        target.Reset();
        hasTarget = false;
    }
}

void CharacterController::SetTeam(int newTeam) {
    if (game::Attackable* unit = Attackable()) {
        // Remove runs while the old team is still set and Add once the new one is in place; keep
        // this order when changing the method.
        unit->Remove();
        unit->team = newTeam;
        unit->Add();
    }
    SetColor();
}

void CharacterController::SetColor() {
    engine::Color color = Color();
    if (dynamic_cast<SoldierController*>(this) && team() >= 0) {
        const float offset = gameData() ? gameData()->teamSaturationOffset : 0.0f;
        // The offset is in percent points: with an offset of -20, a saturation of 0.8 becomes 0.6.
        // Only soldiers that have a team are shifted, so captains show the plain hue.
        TavikExtensions::SetSaturation(color, TavikExtensions::GetSaturation(color) + offset / 100.0f);
    }
    engine::Renderer* renderer = Renderer();
    if (!renderer) return;
    // Only materials whose name contains the marker text are painted; the search is for a part of
    // the name, so a prefix or suffix does not matter.
    for (const auto& material : renderer->materials())
        if (material && material->name.find("TeamColoration") != std::string::npos) material->SetColor("_BaseColor", color);
}

void CharacterController::OnAttacked(float damage, CharacterController* attacker, engine::Vector3 hitPoint) {
    // Several bullets can land on one unit; hits after its death must not lower health or play
    // effects again.
    if (HasState("Dead")) return;
    health -= damage;
    OnHealthChanged.Invoke(health);
    HitFeedback(damage, attacker, hitPoint);
    if (health > 0) return;
    // Health ends at exactly 0, never below: 3 health hit for 5 is stored as 0. The damage
    // spreading in ShootAbility stops at a receiver whose health equals 0, so it relies on this.
    health = 0;
    OnHealthChanged.Invoke(0);
    if (game::Attackable* unit = Attackable()) unit->Remove();
    Death();
}

engine::Quaternion CharacterController::RotationToward(const engine::Transform* from, CharacterController* attacker) {
    if (!from || !attacker) return engine::Quaternion(0, 0, 0, 0);
    const engine::Vector3 toward = attacker->transform()->position() - from->position();
    // An attacker at the very same position gives no direction to look along, so the identity
    // rotation is returned.
    return toward.sqrMagnitude() > 0 ? engine::Quaternion::LookRotation(toward) : engine::Quaternion::identity();
}

void CharacterController::PlayHitFeedback(const std::string& name, engine::GameObject* target, engine::Vector3 hitPoint,
                                          float damage, std::optional<engine::Quaternion> rotation) {
    // The label shows whole numbers only: damage of 2.6 is displayed as -3, while health still
    // loses the exact amount.
    const int shown = static_cast<int>(TavikExtensions::RoundToNearest(damage, 1));
    auto played = Feedback::Execute(name);
    std::string label("-");
    label += std::to_string(shown);
    played->SetTarget(target).SetPosition(hitPoint).SetText(label);
    if (rotation) played->GetFeedbackData<ParticleEffectsData>()->SetRotation(*rotation);
}

void CharacterController::HitFeedback(float damage, CharacterController* attacker, engine::Vector3 hitPoint) {
    const engine::Quaternion rotation = RotationToward(transform(), attacker);
    PlayHitFeedback("Hit", gameObject(), hitPoint, damage, rotation);
    // The player gets this second effect on top of the common one, not in its place.
    if (isPlayer()) PlayHitFeedback("Hit_Player", gameObject(), hitPoint, damage, rotation);
}

bool CharacterController::CheckTargetValid() {
    game::Attackable* t = target.Get();
    if (!t) return false;
    bool keep = t->gameObject()->activeInHierarchy();
    if (keep && t->type == Attackable::AttackableType::Soldier && t->soldier && !t->soldier->gameObject()->activeInHierarchy())
        keep = false;
    // Soldiers are the only type kept here; a captain or building held as target is dropped
    // whatever its distance.
    if (keep && t->type != Attackable::AttackableType::Soldier) keep = false;
    if (keep) {
        const float range = gameData() ? gameData()->attackDistance : 10.0f;
        const float distance = (t->transform()->position() - transform()->position()).magnitude();
        // The limit itself is still in range: at 10, a target 10 away is kept and one 10.1 away is
        // dropped. A target with no health callback counts as alive.
        keep = distance <= range && (!t->GetHealth || t->GetHealth() > 0);
    }
    if (!keep) target.Reset();
    return keep;
}

bool CharacterController::UnitDeath() {
    if (HasState("Spawning")) DisableState("Spawning");
    // Makes death happen once: a second call returns false before any effect, event or destruction
    // is repeated.
    if (isDead) return false;
    SetState("Dead", DefaultStateLayerName, false);
    isDead = true;
    if (game::Attackable* unit = Attackable()) unit->Remove();
    TavikExtensions::SetLayerRecursively(gameObject(), "Dead");
    if (auto* body = rigidbody()) {
        TavikExtensions::RemoveConstraints(body, engine::RigidbodyConstraints::FreezePositionY);
        // The body is brought to rest and then made kinematic, so physics no longer moves the dead
        // unit.
        body->set_velocity(engine::Vector3::zero());
        body->set_angularVelocity(engine::Vector3::zero());
        body->set_isKinematic(true);
    }
    // Color has to be read before the destruction request below; after it Attackable returns null
    // and the colour would fall back to neutral.
    Feedback::Execute("Death")->SetTarget(gameObject()).SetColor(Color());
    if (isPlayer()) Feedback::Execute("Death_Player")->SetTarget(gameObject());
    if (dynamic_cast<CaptainController*>(this) && gameData() && gameData()->captainRagdoll) {
        if (auto* ragdoll = gameObject()->GetComponentInChildren<BaseRagdollBehavior>(true)) {
            ragdoll->SetRagdoll(true);
            const game::Attackable* unit = Attackable();
            const engine::Vector3 push = unit ? unit->lastBulletDirection() * 10.0f : engine::Vector3::zero();
            // VelocityChange ignores mass, so light and heavy ragdoll parts get the same push.
            // Without an Attackable the push is zero and the body simply collapses.
            ragdoll->PushAll(push, engine::ForceMode::VelocityChange);
            ragdoll->StartRoutine(ragdoll->BakeWhenImmobile(1));
        }
    }
    // Raised while the unit still exists, so listeners can read its team and position.
    OnDeath.Invoke();
    Destroy(gameObject());
    return true;
}

void CharacterController::Death() {
    if (!IsBattleUnit()) {
        BaseCharacterController::Death();
        return;
    }
    UnitDeath();
}

void CharacterController::OnDestroyed() {
    BaseCharacterController::OnDestroyed();
    // Reads the stored reference directly, because Attackable() returns null once destruction is
    // requested and the subscription would then be left behind.
    if (game::Attackable* unit = _attackable.Get()) unit->OnAttacked.Unsubscribe(_attackedToken);
    Attackable::OnDeath().Unsubscribe(_deathToken);
}

}  // namespace game

/*
 * Carries one shot from launch to its first enemy. Enabling restores the scale and clears the
 * body's motion, then Initialize stamps the shot with shooter, damage and ability, pushes it
 * forward and colours it. Overlaps go to TryAttack, which finds the unit behind the collider,
 * hands the damage to the shoot ability and ends the shot through Remove. The _isRemoved and
 * hasHit flags keep a spent bullet from hitting again until the next Initialize clears them.
 */
#include "battle/units/Bullet.h"

#include "battle/units/Attackable.h"
#include "battle/units/CharacterController.h"
#include "battle/units/ShootAbility.h"
#include "core/GameData.h"
#include "util/TavikExtensions.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void Bullet::OnCreate() {
    // Taken before any shrink, since Remove scales the bullet to zero and both OnEnabled and
    // Initialize need a size to return to.
    _initialScale = transform()->localScale();
    _renderer = GetComponent<engine::MeshRenderer>();
    for (auto* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) _particles.emplace_back(system);
    if (!rigidbody) rigidbody = GetComponent<engine::Rigidbody>();
}

void Bullet::OnEnabled() {
    transform()->set_localScale(_initialScale);
    if (engine::Rigidbody* body = rigidbody.Get()) {
        // Initialize adds its speed as a velocity change, so leftover motion would add to the next
        // shot. Remove also leaves the body kinematic, and a kinematic body would ignore that
        // push.
        body->set_velocity(engine::Vector3::zero());
        body->set_angularVelocity(engine::Vector3::zero());
        body->set_isKinematic(false);
        body->set_interpolation(engine::RigidbodyInterpolation::Interpolate);
    }
}

void Bullet::Initialize(float shotDamage, CharacterController* shooter, ShootAbility* shootAbility, Attackable* shotTarget,
                        float speed) {
    // A new shot: whatever an earlier shot left on this pooled bullet (its flight, its shrink)
    // is stopped, and its generation no longer matches.
    engine::Tweens::Kill(transform(), false);
    transform()->set_localScale(_initialScale);
    ++_generation;
    owner = shooter;
    damage = shotDamage;
    target = shotTarget;
    _shootAbility = shootAbility;
    _isRemoved = false;
    hasHit = false;
    _lastPosition = _initialPosition = transform()->position();
    if (engine::Rigidbody* body = rigidbody.Get()) body->AddForce(transform()->forward() * speed, engine::ForceMode::VelocityChange);
    SetColors();
}

void Bullet::SetColors() {
    SetColor("_BaseColor");
    SetColor("_EmissionColor");
    engine::TrailRenderer* trailRenderer = trail.Get();
    CharacterController* shooter = owner.Get();
    if (!trailRenderer || !shooter) return;
    const engine::Color color = shooter->Color();
    if (auto material = trailRenderer->material()) {
        // Emission gets three times the team colour, so a channel of 0.5 becomes 1.5.
        material->SetColor("_EmissionColor", engine::Color(color.r * 3, color.g * 3, color.b * 3, color.a * 3));
        material->SetColor("_BaseColor", color);
    }
}

void Bullet::SetColor(const std::string& propertyName) {
    CharacterController* shooter = owner.Get();
    if (!shooter) return;
    const engine::Color color = shooter->Color();
    if (engine::MeshRenderer* r = _renderer.Get())
        if (auto material = r->material()) TavikExtensions::SetHue(material.get(), TavikExtensions::GetHue(color), propertyName);
    for (const auto& ref : _particles)
        if (engine::ParticleSystem* system = ref.Get()) system->main.startColor = engine::MinMaxGradient(color);
}

void Bullet::OnOverlapEnter(engine::Collider* other) { TryAttack(other, engine::Vector3::zero()); }

void Bullet::TryAttack(engine::Collider* other, engine::Vector3 hitPoint) {
    if (hasHit || _isRemoved || !other || other->isTrigger) return;
    CharacterController* shooter = owner.Get();
    if (shooter && shooter->collider.Get() == other) return;
    Attackable* unit = nullptr;
    // With a rigidbody the unit is looked for downwards from the body's object; a lone collider is
    // searched upwards through its parents.
    if (engine::Rigidbody* body = other->attachedRigidbody())
        unit = TavikExtensions::FindComponentInChildren<Attackable>(body->gameObject(), true);
    else
        unit = TavikExtensions::FindComponentInParent<Attackable>(other->gameObject(), true);
    // Teammates are passed through: returning before Remove leaves the bullet flying. A bullet
    // whose shooter is gone hits nothing.
    if (!unit || !shooter || unit->team == shooter->team()) return;
    if (ShootAbility* ability = _shootAbility.Get()) ability->Attack(unit, damage, shooter, transform()->position());
    Remove();
    // A zero hit point, as sent by OnOverlapEnter, means no contact position is known, so the
    // bullet stays where it is.
    if (hitPoint != engine::Vector3::zero()) transform()->set_position(hitPoint);
    hasHit = true;
}

void Bullet::Remove() {
    const game::GameData* data = gameData();
    if ((data && data->IsQuitting) || _isRemoved) return;
    _isRemoved = true;
    if (engine::Rigidbody* body = rigidbody.Get()) body->set_isKinematic(true);
    // The flight of this shot ends here, so a bullet cannot keep flying after its removal.
    engine::Tweens::Kill(transform(), false);
    // Started after the kill, which would otherwise stop this shrink too.
    engine::TweenShortcuts::Scale(transform(), 0.0f, 0.3f);
    Destroy(gameObject(), 1);
}

}  // namespace game

/*
 * Turns particle hits into bullet damage: creation finds the shooter among the parents and
 * subscribes to the particle system on the same object, and each collision is then filtered by
 * team before the hit unit takes the damage.
 */
#include "battle/units/ShootParticles.h"

#include "battle/units/Attackable.h"
#include "battle/units/CharacterController.h"
#include "core/GameData.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void ShootParticles::OnCreate() {
    TavikBehavior::OnCreate();
    _characterController = engine::Ref<CharacterController>(gameObject()->GetComponentInParent<CharacterController>());
    engine::ParticleSystem* particle = gameObject()->GetComponent<engine::ParticleSystem>();
    _particle = engine::Ref<engine::ParticleSystem>(particle);
    if (particle) particle->onParticleCollision.Subscribe(this, [this](engine::GameObject* other) { OnParticleCollision(other); });
}

void ShootParticles::OnParticleCollision(engine::GameObject* other) {
    CharacterController* shooter = _characterController.Get();
    game::GameData* data = gameData();
    if (!other || !shooter || !data) return;
    Attackable* hit = other->GetComponentInParent<Attackable>();
    if (!hit || hit->team == shooter->team()) return;
    // The collision callback carries only the object that was hit, so the zero vector stands in
    // for the hit point.
    hit->Attack(data->bulletDamage, shooter, engine::Vector3::zero());
}

}  // namespace game

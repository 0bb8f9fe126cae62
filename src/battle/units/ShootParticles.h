#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class CharacterController;

// On a shooter's particle system: each particle that hits an enemy unit deals the bullet damage
// to it directly, without spilling over a crowd.
class ShootParticles : public TavikBehavior {
public:
    ShootParticles() = default;
    // A copy finds its own shooter and system when it is created.
    ShootParticles(const ShootParticles& other) : TavikBehavior(other) {}

    void OnCreate() override;

    // One collision of the system's particles with `other`.
    void OnParticleCollision(engine::GameObject* other);

    CharacterController* characterController() const { return _characterController.Get(); }

private:
    engine::Ref<CharacterController> _characterController;
    engine::Ref<engine::ParticleSystem> _particle;
};

}  // namespace game

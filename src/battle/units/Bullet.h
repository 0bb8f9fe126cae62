#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Collider;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

namespace game {

class Attackable;
class CharacterController;
class ShootAbility;

// The projectile: team-coloured, carrying damage, owner and target, hitting the first enemy it
// touches. Pooled: every Initialize starts a new shot generation, so whatever an earlier shot
// still holds (its flight, its late hit) can tell it no longer owns the bullet.
class Bullet : public TavikBehavior {
public:
    Bullet() = default;
    Bullet(const Bullet& other) = default;
    ~Bullet() override = default;

    engine::Ref<engine::TrailRenderer> trail;
    float damage = 1;
    engine::Ref<CharacterController> owner;
    engine::Ref<Attackable> target;
    bool hasHit = false;
    engine::Ref<engine::Rigidbody> rigidbody;

    void OnCreate() override;
    void OnEnabled() override;
    void OnOverlapEnter(engine::Collider* other) override;

    virtual void Initialize(float shotDamage, CharacterController* shooter, ShootAbility* shootAbility,
                            Attackable* shotTarget, float speed);
    virtual void TryAttack(engine::Collider* other, engine::Vector3 hitPoint);
    virtual void Remove();
    virtual void SetColors();
    virtual void SetColor(const std::string& propertyName);

    bool isRemoved() const { return _isRemoved; }
    // Raised by every Initialize; a shot compares it with the one it started with.
    uint64_t generation() const { return _generation; }

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    engine::Ref<ShootAbility> _shootAbility;
    bool _isRemoved = false;
    uint64_t _generation = 0;
    engine::Vector3 _initialScale{1, 1, 1};
    engine::Vector3 _lastPosition;
    engine::Vector3 _initialPosition;
    engine::Ref<engine::MeshRenderer> _renderer;
};

}  // namespace game

#pragma once

#include "core/TavikBehavior.h"

namespace game {

// On a pooled particle instance: when its particle system stops with the stop action that
// notifies the owner, the object goes back to its pool.
class PooledParticles : public TavikBehavior {
public:
    PooledParticles() = default;
    PooledParticles(const PooledParticles& other) : TavikBehavior(other) {}

    void OnCreate() override;

private:
    void OnParticleSystemStopped();
};

}  // namespace game

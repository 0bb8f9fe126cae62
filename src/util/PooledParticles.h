#pragma once

#include "util/PooledObject.h"

namespace game {

// A pooled particle effect that goes back to its pool by itself once its particle system has
// stopped. The system must be authored to report its stop (stop action Callback).
class PooledParticles : public PooledObject {
public:
    PooledParticles() = default;
    PooledParticles(const PooledParticles& other) = default;

    void OnCreate() override;
    // Passes its own scene object to the pool-aware Destroy.
    virtual void OnParticleSystemStopped();
};

}  // namespace game

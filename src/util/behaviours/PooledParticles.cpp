#include "util/behaviours/PooledParticles.h"

#include "engine/render/ParticleSystem.h"

namespace game {

void PooledParticles::OnCreate() {
    // Once per component: a pooled instance keeps it across uses, and the subscription goes
    // with it.
    if (auto* system = GetComponent<engine::ParticleSystem>())
        system->onStopped.Subscribe(this, [this] { OnParticleSystemStopped(); });
}

void PooledParticles::OnParticleSystemStopped() { Destroy(gameObject()); }

}  // namespace game

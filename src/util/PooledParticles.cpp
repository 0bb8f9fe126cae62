/*
 * Connects the engine's particle-stopped message to a handler that gives the effect back.
 */
#include "util/PooledParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"

namespace game {

void PooledParticles::OnCreate() {
    // A static initialiser runs once, so further instances do not register again.
    static const bool registered = [] {
        engine::Messages::Register<PooledParticles>("OnParticleSystemStopped", &PooledParticles::OnParticleSystemStopped);
        return true;
    }();
    (void)registered;
    PooledObject::OnCreate();
}

void PooledParticles::OnParticleSystemStopped() {
    Destroy(gameObject());
}

}  // namespace game

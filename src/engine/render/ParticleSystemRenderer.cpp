/*
 * Computes the world-space box around the living particles of the system on the same object, or an
 * empty box at the object when there are none.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    const Vector3 origin = transform() ? transform()->position() : Vector3::zero();
    if (!system || system->particleCount() == 0) return Bounds(origin, Vector3::zero());
    const auto& particles = system->GetParticles();
    // Starts at a particle, not at the object, which may be far from them.
    Bounds b(particles.front().position, Vector3::zero());
    for (const Particle& p : particles) {
        b.Encapsulate(p.position + Vector3::one() * (p.startSize * 0.5f));
        b.Encapsulate(p.position - Vector3::one() * (p.startSize * 0.5f));
    }
    return b;
}

}  // namespace engine

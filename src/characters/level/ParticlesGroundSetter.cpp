/*
 * Finds the shared ground transform if none is held yet and adds it as a collision plane to one
 * particle system or to those found among the children.
 */
#include "characters/level/ParticlesGroundSetter.h"

#include "util/TavikUtilities.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

engine::Ref<engine::Transform> ParticlesGroundSetter::Ground;

void ParticlesGroundSetter::OnCreate() {
    if (!Ground) {
        engine::GameObject* found = nullptr;
        for (engine::GameObject* go : TavikUtilities::FindLoadedObjectsOfType<engine::GameObject>(false)) {
            // The first match wins when several active objects share the name.
            if (go->name == groundName) {
                found = go;
                break;
            }
        }
        // Without a ground no planes are added, and the next setter to be created searches again.
        if (!found) return;
        Ground = found->transform();
    }
    if (setChildren) {
        if (!gameObject()) return;
        // In this mode the particleSystem field is ignored.
        for (engine::ParticleSystem* particles : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false))
            particles->collision.planes.push_back(Ground);
    } else if (auto* particles = particleSystem.Get()) {
        particles->collision.planes.push_back(Ground);
    }
}

}  // namespace game

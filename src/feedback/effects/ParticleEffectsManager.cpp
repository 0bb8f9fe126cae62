/*
 * Spawns a particle object in PreExecute and finishes setting it up in Execute, with
 * `data->particle` carrying it from one to the other. Autoplay is switched off on the template
 * itself while it is instantiated, then put back. The flag waits in one static shared by all
 * entries, so PrepareTemplate and RestoreTemplate must stay paired around a single spawn.
 */
#include "feedback/effects/ParticleEffectsManager.h"

#include "core/BaseGameManager.h"
#include "feedback/FeedbackObject.h"
#include "feedback/effects/ParticleEffectsData.h"
#include "util/ObjectPooler.h"
#include "util/PooledParticles.h"
#include "util/extensions/SceneExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

#include <string>

namespace game {

void ParticleEffectsManager::Initialize() {
    if (_hasInitialized) return;
    _hasInitialized = true;
}

// A template without a particle system on its root is left alone, and `_previousAutoPlay` keeps a
// stale value. That value is not used, because RestoreTemplate looks for the same component and
// also finds none.
void ParticleEffectsManager::PrepareTemplate(ParticleEffectsData* data) {
    // A new instance must not start playing before it is placed.
    if (auto* system = data->particleTemplate->GetComponent<engine::ParticleSystem>()) {
        _previousAutoPlay = system->main.playOnAwake;
        system->main.playOnAwake = false;
    }
}

void ParticleEffectsManager::RestoreTemplate(ParticleEffectsData* data) {
    if (!data->particleTemplate) return;
    if (auto* system = data->particleTemplate->GetComponent<engine::ParticleSystem>())
        system->main.playOnAwake = _previousAutoPlay;
}

void ParticleEffectsManager::PreExecute(ParticleEffectsData* data) {
    Initialize();
    BaseGameManager* gameManager = BaseGameManager::Instance();
    if (!data->particleTemplate || !gameManager) return;
    PrepareTemplate(data);
    auto* instance = dynamic_cast<engine::GameObject*>(gameManager->Instantiate(data->particleTemplate.Get()));
    // Must come before the null check below: a failed spawn would otherwise leave the template
    // with autoplay off.
    RestoreTemplate(data);
    if (!instance) return;
    // Pooled instances are not given a parent here. Others are grouped by asset name, and an entry
    // without an asset uses the bare "Particles/" path.
    if (!ObjectPooler::IsPooledInstance(instance)) {
        FeedbackObject* asset = data->feedbackObject.Get();
        TavikExtensions::SetGlobalParent(instance->transform(), "Particles/" + (asset ? asset->name : std::string()), true);
    }
    // Null when the instance has no particle system on its root; Execute and the setters then do
    // nothing.
    data->particle = instance->GetComponent<engine::ParticleSystem>();
}

void ParticleEffectsManager::Execute(ParticleEffectsData* data) {
    Initialize();
    if (engine::ParticleSystem* particle = data->particle.Get()) SetParticlesSettings(particle, data);
}

void ParticleEffectsManager::SetParticlesSettings(engine::ParticleSystem* particle, ParticleEffectsData* data) {
    engine::GameObject* object = particle->gameObject();
    using StopAction = engine::ParticleSystemStopAction;
    if (data->destroyOnEnd) {
        if (ObjectPooler::IsPooledInstance(object)) {
            particle->main.stopAction = StopAction::Callback;
            // The pool's template should carry it; without it the instance would never return.
            if (!object->GetComponent<PooledParticles>()) object->AddComponent<PooledParticles>();
        } else {
            particle->main.stopAction = StopAction::Destroy;
        }
    } else if (particle->main.stopAction == StopAction::Destroy) {
        // Only a Destroy action is cancelled; other stop actions set on the template are kept.
        particle->main.stopAction = StopAction::None;
    }

    engine::Transform* transform = object->transform();
    // The offset runs along world axes and is added to wherever the setters put the object: (2, 0,
    // 0) with offset (0, 1, 0) gives (2, 1, 0). It accumulates, so this must run once per spawn.
    transform->set_position(transform->position() + data->positionOffset);
    transform->set_rotation(transform->rotation() * engine::Quaternion::Euler(data->rotationOffset));
    engine::Vector3 templateScale =
        data->particleTemplate ? data->particleTemplate->transform()->localScale() : engine::Vector3::one();
    transform->set_localScale(templateScale * data->scaleFactor);

    // Starts after the pose is final, so the first particles come from the right place. With
    // `playOnSpawn` off nothing here starts the system, and the caller has to.
    if (data->playOnSpawn) {
        particle->main.playOnAwake = true;
        particle->Play();
    }
    if (auto* renderer = object->GetComponent<engine::ParticleSystemRenderer>()) renderer->sortingOrder = data->sortingOrder;
}

}  // namespace game

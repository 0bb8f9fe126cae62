/*
 * Hands a sound entry to the shared sound manager and handles its placement and stopping.
 */
#include "feedback/effects/SoundData.h"

#include "feedback/effects/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void SoundData::Execute() { SoundManager::Execute(this); }

void SoundData::Stop() {
    engine::AudioSource* playing = source.Get();
    // The source may since have been recycled for another sound, so it is stopped only while it
    // still loops this entry's clip.
    if (playing && playing->loop && playing->clip == audioClip) playing->Stop();
    source.Reset();
}

SoundData& SoundData::SetTarget(engine::GameObject* newTarget) {
    if (!newTarget) return *this;
    target = newTarget;
    // A snapshot: a 3D sound does not follow the target afterwards.
    position = newTarget->transform()->position();
    return *this;
}

SoundData& SoundData::SetPosition(const engine::Vector3& worldPosition) {
    position = worldPosition;
    return *this;
}

}  // namespace game

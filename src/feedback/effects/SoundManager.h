#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace game {

class SoundData;

// The shared 2D sources: one object "AudioSources" at the main camera carries them all; sources
// are recycled lazily, at the next request, once they stopped playing.
class SoundManager {
public:
    static void Execute(SoundData* data);

    static const std::vector<engine::Ref<engine::AudioSource>>& pool() { return _pool; }
    static const std::vector<engine::Ref<engine::AudioSource>>& used() { return _used; }
    static engine::Transform* parent() { return _parent.Get(); }

    // Forgets the sources and the set-up (tests).
    static void ResetForTests();

private:
    static void Initialize();
    // Makes "AudioSources" again when it went with its camera.
    static engine::Transform* FindParent();
    static engine::AudioSource* GetAudioSource();

    static inline bool _hasInitialized = false;
    static inline std::vector<engine::Ref<engine::AudioSource>> _pool;
    static inline std::vector<engine::Ref<engine::AudioSource>> _used;
    static inline engine::Ref<engine::Transform> _parent;
};

}  // namespace game

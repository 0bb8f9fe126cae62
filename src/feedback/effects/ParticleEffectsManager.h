#pragma once

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticleEffectsData;

// The shared side of the particle entries: spawning from the template and the settings applied
// at the end of the frame.
class ParticleEffectsManager {
public:
    static void PreExecute(ParticleEffectsData* data);
    static void Execute(ParticleEffectsData* data);

private:
    static void Initialize();
    static void PrepareTemplate(ParticleEffectsData* data);
    static void RestoreTemplate(ParticleEffectsData* data);
    static void SetParticlesSettings(engine::ParticleSystem* particle, ParticleEffectsData* data);

    static inline bool _previousAutoPlay = false;
    static inline bool _hasInitialized = false;
};

}  // namespace game

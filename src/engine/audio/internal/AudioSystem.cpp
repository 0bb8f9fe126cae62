/*
 * Once a frame, in the Input stage, this moves the audio sources on, gathers the voices they are
 * playing into one list for the output, and then destroys temporary objects whose source has gone
 * quiet. Ensure hooks the work into the engine once per run. The shutdown hook clears that mark,
 * so a later run can register again.
 */
#include "engine/audio/internal/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/internal/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"

namespace engine::internal {

namespace {

bool registered = false;
uint64_t nextVoice = 0;

std::vector<Ref<GameObject>>& Temporaries() {
    static std::vector<Ref<GameObject>> list;
    return list;
}

void Frame() {
    std::vector<Ref<AudioSource>> sources;
    // Held as Refs, so a source that goes away while another one advances is skipped by the null
    // test below.
    for (AudioSource* s : AudioSource::FindInScenes()) sources.emplace_back(s);
    // Unscaled time keeps sounds running at time scale 0; only the listener's pause freezes them.
    const float dt = AudioListener::pause ? 0.0f : Time::unscaledDeltaTime();
    std::vector<AudioOutput::Voice> voices;
    const bool output = AudioOutput::IsOpen();
    for (auto& ref : sources) {
        AudioSource* s = ref.Get();
        if (!s) continue;
        s->Advance(dt);
        if (!output) continue;
        float group = 1.0f;
        if (AudioMixerGroup* g = s->outputAudioMixerGroup.Get()) group = g->mute ? 0.0f : g->volume;
        for (auto& v : s->ActiveVoices()) {
            AudioOutput::Voice out;
            out.id = v.id;
            out.samples = v.clip->snapshot();
            out.channels = v.clip->channels();
            out.frequency = v.clip->frequency();
            out.time = v.time;
            // Voice 0.8, group 0.5 and listener 0.5 give 0.2. A muted group gives 0, but the voice
            // is still sent.
            out.gain = v.volume * group * AudioListener::volume;
            out.pitch = s->pitch();
            out.pan = s->panStereo();
            out.loop = v.loop;
            voices.push_back(std::move(out));
        }
    }
    // Sent even when empty, since the list replaces what was playing before.
    if (output) AudioOutput::Sync(std::move(voices));

    auto& temporaries = Temporaries();
    // An object without an audio source counts as silent and goes at the first check.
    std::erase_if(temporaries, [](const Ref<GameObject>& ref) {
        GameObject* go = ref.Get();
        if (!go) return true;
        auto* source = go->GetComponent<AudioSource>();
        if (source && source->isPlaying()) return false;
        Destroy(go);
        return true;
    });
}

}  // namespace

void AudioSystem::Ensure() {
    if (registered || !Engine::IsInitialized()) return;
    registered = true;
    // Real headed runs get a device; headless runs (tests) stay silent unless a test opens one.
    if (!Engine::IsHeadless()) AudioOutput::Open();
    Engine::AddStageCallback(FrameStage::Input, 50, [](float) { Frame(); });
    Engine::AddShutdownHook([] {
        registered = false;
        Temporaries().clear();
        AudioListener::ResetForTests();
        AudioOutput::Close();
    });
}

uint64_t AudioSystem::NextVoiceId() {
    // Counting starts at 1, so no voice gets the default id 0, and it carries on across engine
    // runs.
    return ++nextVoice;
}

// The source must be playing by the next frame's check, or the object is destroyed then.
void AudioSystem::RemoveWhenSilent(GameObject* object) {
    Ensure();
    Temporaries().emplace_back(object);
}

}  // namespace engine::internal

/*
 * Tracks the play state of one main clip and any number of one-shots. The control methods only
 * change fields; Advance moves the clocks, and ActiveVoices turns the result into a list for the
 * mixer. Each start of a sound takes a new voice id, by which the output recognises it from one
 * list to the next. Mute hides the voices while their clocks run on, whereas pause hides them and
 * stops the clocks.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::AudioSource() {
    internal::AudioSystem::Ensure();
}

// Members missing from this list take their header defaults, so the copy starts idle. A new
// setting must be added here by hand or copies will lose it.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      InstanceList(other),
      clip(other.clip),
      outputAudioMixerGroup(other.outputAudioMixerGroup),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      _volume(other._volume),
      _pitch(other._pitch),
      _panStereo(other._panStereo),
      _spatialBlend(other._spatialBlend),
      _priority(other._priority) {
    internal::AudioSystem::Ensure();
}

AudioSource::~AudioSource() = default;

// std::clamp would let NaN through, so a non-finite value is ignored and the old one kept, as in
// the other float setters.
void AudioSource::set_volume(float value) {
    if (std::isfinite(value)) _volume = std::clamp(value, 0.0f, 1.0f);
}
void AudioSource::set_pitch(float value) {
    if (std::isfinite(value)) _pitch = std::clamp(value, -3.0f, 3.0f);
}
void AudioSource::set_panStereo(float value) {
    if (std::isfinite(value)) _panStereo = std::clamp(value, -1.0f, 1.0f);
}
void AudioSource::set_spatialBlend(float value) {
    if (std::isfinite(value)) _spatialBlend = std::clamp(value, 0.0f, 1.0f);
}
void AudioSource::set_priority(int value) {
    _priority = std::clamp(value, 0, 256);
}

void AudioSource::Play() {
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float delay) {
    if (!clip) {
        Log::Warning("AudioSource: no clip to play", this);
        return;
    }
    internal::AudioSystem::Ensure();
    _playing = true;
    _paused = false;
    // With zero as the first argument, std::max also turns a NaN delay into zero.
    _delay = std::max(0.0f, delay);
    _time = 0;
    // With the old id, AudioOutput::Sync would carry on from the previous read position instead of
    // starting the clip again.
    _voiceId = internal::AudioSystem::NextVoiceId();
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _delay = 0;
    _time = 0;
    _oneShots.clear();
}

void AudioSource::Pause() {
    // Pausing an idle source is ignored. PlayOneShot does not clear the flag, so a leftover one
    // would hold back a later one-shot.
    if (_playing || !_oneShots.empty()) _paused = true;
}

void AudioSource::UnPause() {
    _paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::Warning("AudioSource.PlayOneShot: no clip given", this);
        return;
    }
    internal::AudioSystem::Ensure();
    _oneShots.push_back(
        {std::move(oneShotClip), 0, std::max(0.0f, volumeScale), false, internal::AudioSystem::NextVoiceId()});
}

bool AudioSource::isPlaying() const {
    return !_paused && (_playing || !_oneShots.empty());
}

void AudioSource::set_time(float seconds) {
    if (!clip || !std::isfinite(seconds)) return;
    _time = std::clamp(seconds, 0.0f, clip->length());
}

void AudioSource::OnEnabled() {
    if (playOnAwake && clip) Play();
}

// Because this stops instead of pausing, enabling the source again starts the clip from the
// beginning, and only with playOnAwake.
void AudioSource::OnDisabled() {
    Stop();
}

void AudioSource::Advance(float dt) {
    if (_paused || dt <= 0) return;
    // Only the size of the pitch counts: -2 moves time forward at double speed, and 0 holds it
    // still.
    const float rate = std::abs(_pitch);
    if (_playing) {
        float run = dt;
        // The delay runs in real time whatever the pitch, and only the rest of the step moves the
        // clip: with 0.02 s of delay left and a step of 0.05 s, the clip gets 0.03 s times the
        // rate.
        if (_delay > 0) {
            const float used = std::min(_delay, run);
            _delay -= used;
            run -= used;
        }
        if (!clip) {
            _playing = false;
        } else if (run > 0) {
            const float length = clip->length();
            _time += run * rate;
            if (_time >= length) {
                if (loop && length > 0) {
                    // Keeps the overshoot so loops stay in time: 2.1 s in a 2 s clip becomes 0.1
                    // s. It also covers a step longer than several loops.
                    _time = std::fmod(_time, length);
                } else {
                    _playing = false;
                    _time = 0;
                }
            }
        }
    }
    for (Voice& v : _oneShots) v.time += dt * rate;
    std::erase_if(_oneShots, [](const Voice& v) { return !v.clip || v.time >= v.clip->length(); });
}

std::vector<AudioSource::Voice> AudioSource::ActiveVoices() const {
    std::vector<Voice> out;
    if (_paused || mute) return out;
    if (_playing && _delay <= 0 && clip) out.push_back({clip, _time, _volume, loop, _voiceId});
    // The source volume is applied here and not when the one-shot starts, so later changes reach
    // sounds already playing: a scale of 0.5 at volume 0.8 gives 0.4.
    for (const Voice& v : _oneShots) out.push_back({v.clip, v.time, v.volume * _volume, false, v.id});
    return out;
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume) {
    if (!clip) {
        Log::Error("AudioSource.PlayClipAtPoint: no clip given");
        return;
    }
    GameObject* go = GameObject::Create("One shot audio");
    go->transform()->set_position(position);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->set_spatialBlend(1.0f);
    source->set_volume(volume);
    // Needed because the clip is set after the component is added, and OnEnabled starts nothing
    // without a clip.
    source->Play();
    internal::AudioSystem::RemoveWhenSilent(go);
}

}  // namespace engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixerGroup;

// Plays clips. Play time advances in real time (the game's time scale does not slow sound), at
// the start of each frame, so a clip started in one frame has played one frame's time at the
// next; a clip that is not looping stops once its length has played.
class AudioSource : public Behaviour, public InstanceList<AudioSource> {
public:
    AudioSource();
    // The copy has the settings, not the playing state.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    Ref<AudioMixerGroup> outputAudioMixerGroup;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    float volume() const { return _volume; }
    void set_volume(float value);  // 0..1
    float pitch() const { return _pitch; }
    void set_pitch(float value);  // -3..3
    float panStereo() const { return _panStereo; }
    void set_panStereo(float value);  // -1..1
    float spatialBlend() const { return _spatialBlend; }
    void set_spatialBlend(float value);  // 0 (2D) .. 1 (3D)
    int priority() const { return _priority; }
    void set_priority(int value);  // 0..256

    void Play();
    void PlayDelayed(float delay);
    void Stop();
    void Pause();
    void UnPause();
    // Plays the clip once over whatever plays, without changing `clip`.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale = 1.0f);

    // Playing the clip, waiting to start it, or playing a one-shot; false while paused.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const { return _time; }
    void set_time(float seconds);

    // Plays the clip once at a world point from a temporary object ("One shot audio"), removed
    // once the clip has played.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1.0f);

    void OnEnabled() override;
    void OnDisabled() override;

    // Advances the play time by realDeltaTime seconds (called by the audio system each frame).
    void Advance(float realDeltaTime);

    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float time = 0;
        float volume = 1;
        bool loop = false;
        uint64_t id = 0;
    };
    // What plays now (the clip first when playing), for the mixer.
    std::vector<Voice> ActiveVoices() const;

private:
    float _volume = 1.0f;
    float _pitch = 1.0f;
    float _panStereo = 0.0f;
    float _spatialBlend = 0.0f;
    int _priority = 128;
    bool _playing = false;
    bool _paused = false;
    float _delay = 0;
    float _time = 0;
    uint64_t _voiceId = 0;
    std::vector<Voice> _oneShots;
};

}  // namespace engine

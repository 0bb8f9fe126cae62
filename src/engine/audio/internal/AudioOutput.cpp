/*
 * Mixes the playing voices into an SDL device, which pulls blocks of stereo floats through a
 * callback on its own thread. Sync replaces the set of voices, matching them by id so that a sound
 * already playing keeps its read position. A mutex guards the voice map shared by the two sides,
 * and the count of mixed frames is atomic so it can be read without that lock. When no device can
 * be opened, Open logs it and Sync does nothing.
 */
#include "engine/audio/internal/AudioOutput.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace engine::internal {

namespace {

struct Playing {
    AudioOutput::Voice voice;
    double position = 0;  // frames into the clip
};

struct Device {
    SDL_AudioDeviceID id = 0;
    int frequency = 48000;
    bool subsystemStarted = false;
    std::mutex mutex;
    std::unordered_map<uint64_t, Playing> playing;
    std::atomic<uint64_t> mixed{0};
};

Device& D() {
    static Device* device = new Device;  // the audio thread may outlive static destruction
    return *device;
}

void Mix(void*, Uint8* stream, int bytes) {
    Device& d = D();
    auto* out = reinterpret_cast<float*>(stream);
    // A frame is two floats, so 8192 bytes make 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * 2);
    // Voices are added onto the block, so it must start at zero; this is also the silence heard
    // when nothing plays.
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard<std::mutex> lock(d.mutex);
    for (auto it = d.playing.begin(); it != d.playing.end();) {
        Playing& p = it->second;
        const auto& samples = *p.voice.samples;
        const int channels = std::max(1, p.voice.channels);
        const double total = static_cast<double>(samples.size() / static_cast<size_t>(channels));
        // Clip frames to move per output frame: a 24000 Hz clip on a 48000 Hz device at pitch 1
        // moves by 0.5, so each clip frame is used twice.
        const double step = static_cast<double>(p.voice.frequency) / d.frequency * std::abs(p.voice.pitch);
        // Panning only turns down the far side: pan 0.5 gives half the gain on the left and full
        // gain on the right.
        const float left = p.voice.gain * std::min(1.0f, 1.0f - p.voice.pan);
        const float right = p.voice.gain * std::min(1.0f, 1.0f + p.voice.pan);
        bool ended = false;
        for (int f = 0; f < frames; ++f) {
            // Tested before the read so the index stays inside the clip. An empty clip ends even
            // when looping, since fmod by zero gives NaN.
            if (p.position >= total) {
                if (!p.voice.loop || total <= 0) {
                    ended = true;
                    break;
                }
                p.position = std::fmod(p.position, total);
            }
            const size_t at = static_cast<size_t>(p.position) * static_cast<size_t>(channels);
            const float l = samples[at], r = channels > 1 ? samples[at + 1] : l;
            out[f * 2] += l * left;
            out[f * 2 + 1] += r * right;
            p.position += step;
        }
        it = ended ? d.playing.erase(it) : std::next(it);
    }
    d.mixed += static_cast<uint64_t>(frames);
}

}  // namespace

bool AudioOutput::Open() {
    Device& d = D();
    if (d.id != 0) return true;
    if (!d.subsystemStarted) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info(std::string("Audio: no audio device (") + SDL_GetError() + "); sound is silent");
            return false;
        }
        d.subsystemStarted = true;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Mix;
    SDL_AudioSpec have{};
    // The final zero allows no format changes, so SDL converts for the hardware and Mix can rely
    // on stereo floats.
    d.id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (d.id == 0) {
        Log::Info(std::string("Audio: could not open the audio device (") + SDL_GetError() + "); sound is silent");
        return false;
    }
    d.frequency = have.freq;
    // SDL opens devices paused, so the callback first runs after the frequency it reads has been
    // stored.
    SDL_PauseAudioDevice(d.id, 0);
    return true;
}

bool AudioOutput::IsOpen() {
    return D().id != 0;
}

// The list must be complete each time, because a voice missing from it is dropped.
void AudioOutput::Sync(std::vector<Voice> voices) {
    Device& d = D();
    if (d.id == 0) return;
    std::lock_guard<std::mutex> lock(d.mutex);
    std::unordered_map<uint64_t, Playing> next;
    for (Voice& v : voices) {
        if (!v.samples) continue;
        auto it = d.playing.find(v.id);
        Playing p;
        // A known id keeps the position Mix has reached, which avoids jumps; a new one starts from
        // its time, so 0.5 s at 44100 Hz is frame 22050.
        p.position = it != d.playing.end() ? it->second.position : static_cast<double>(v.time) * v.frequency;
        p.voice = std::move(v);
        next.emplace(p.voice.id, std::move(p));
    }
    d.playing = std::move(next);
}

void AudioOutput::Close() {
    Device& d = D();
    if (d.id != 0) {
        // Closing waits for a running callback, and Mix takes the mutex, so holding the lock here
        // could deadlock.
        SDL_CloseAudioDevice(d.id);
        d.id = 0;
    }
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        d.playing.clear();
    }
    if (d.subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        d.subsystemStarted = false;
    }
}

uint64_t AudioOutput::mixedFrames() {
    return D().mixed.load();
}

}  // namespace engine::internal

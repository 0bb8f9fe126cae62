#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sound samples: `samples` frames of `channels` interleaved floats at `frequency` Hz.
class AudioClip : public Object {
public:
    // None (and logged) for a non-positive length, channel count or frequency.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency,
                                             bool stream = false);

    AudioClip(std::string clipName, int lengthSamples, int channels, int frequency);

    int samples() const { return _samples; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    // Seconds.
    float length() const { return static_cast<float>(_samples) / static_cast<float>(_frequency); }

    // Writes interleaved samples from frame offsetSamples on; false (logged) when they do not fit.
    bool SetData(const std::vector<float>& data, int offsetSamples);
    bool GetData(std::vector<float>& data, int offsetSamples) const;
    // The samples as the mixer reads them; a later SetData does not change a taken snapshot.
    std::shared_ptr<const std::vector<float>> snapshot() const { return _data; }

private:
    int _samples;
    int _channels;
    int _frequency;
    std::shared_ptr<const std::vector<float>> _data;
};

}  // namespace engine

/*
 * Keeps a clip's samples in one shared buffer whose size is fixed at construction. Create refuses
 * bad sizes, while the constructor raises them to one. SetData swaps in an altered copy and
 * GetData copies samples out.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency, bool) {
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) {
        Log::Error("AudioClip.Create: '" + name + "' needs a positive length, channel count and frequency (got " +
                   std::to_string(lengthSamples) + ", " + std::to_string(channels) + ", " + std::to_string(frequency) +
                   ")");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency);
}

// The buffer is sized from the clamped members, so they must stay declared before _data in the
// class. A frequency of at least one also keeps length() from dividing by zero.
AudioClip::AudioClip(std::string clipName, int lengthSamples, int channels, int frequency)
    : Object(std::move(clipName)),
      _samples(std::max(1, lengthSamples)),
      _channels(std::max(1, channels)),
      _frequency(std::max(1, frequency)),
      _data(std::make_shared<std::vector<float>>(static_cast<size_t>(_samples) * static_cast<size_t>(_channels))) {}

bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
    const size_t total = _data->size();
    // Offsets count frames but the buffer counts floats: offset 100 in a stereo clip starts at
    // element 200. Raising a negative offset to zero only avoids a wrapped size_t; the test below
    // still rejects it.
    const size_t start = static_cast<size_t>(std::max(0, offsetSamples)) * static_cast<size_t>(_channels);
    if (offsetSamples < 0 || start + data.size() > total) {
        Log::Error("AudioClip.SetData: the data does not fit in '" + name + "'", this);
        return false;
    }
    // The whole clip is copied on each call, however few samples change.
    auto copy = std::make_shared<std::vector<float>>(*_data);
    std::copy(data.begin(), data.end(), copy->begin() + static_cast<std::ptrdiff_t>(start));
    _data = std::move(copy);
    return true;
}

// The size of `data` on entry sets how many floats are read; it is not resized, so an empty vector
// receives nothing.
bool AudioClip::GetData(std::vector<float>& data, int offsetSamples) const {
    const size_t start = static_cast<size_t>(std::max(0, offsetSamples)) * static_cast<size_t>(_channels);
    if (offsetSamples < 0 || start + data.size() > _data->size()) {
        Log::Error("AudioClip.GetData: the request is outside '" + name + "'", this);
        return false;
    }
    std::copy(_data->begin() + static_cast<std::ptrdiff_t>(start),
              _data->begin() + static_cast<std::ptrdiff_t>(start + data.size()), data.begin());
    return true;
}

}  // namespace engine

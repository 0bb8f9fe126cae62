#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::internal {

// The sound device. SDL stays in the .cpp; the device is opened lazily and, without one, the
// output quietly does nothing.
class AudioOutput {
public:
    struct Voice {
        uint64_t id = 0;
        std::shared_ptr<const std::vector<float>> samples;
        int channels = 1;
        int frequency = 44100;
        float time = 0;  // where the main thread has it; used when the mixer meets the voice first
        float gain = 1;
        float pitch = 1;
        float pan = 0;
        bool loop = false;
    };

    // Tries to open the default device; false (logged as information) when there is none.
    static bool Open();
    static bool IsOpen();
    // The voices that play from now on; voices already playing keep their own position.
    static void Sync(std::vector<Voice> voices);
    static void Close();
    // Frames mixed since the device opened (for checks).
    static uint64_t mixedFrames();
};

}  // namespace engine::internal

#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

namespace engine::internal {

// Advances every audio source at the start of each frame by the real frame time and hands what
// plays to the output (an SDL device when one was opened, else nothing: play time still runs).
class AudioSystem {
public:
    static void Ensure();
    static uint64_t NextVoiceId();
    // Destroys the object once its audio source has stopped playing.
    static void RemoveWhenSilent(GameObject* object);
};

}  // namespace engine::internal

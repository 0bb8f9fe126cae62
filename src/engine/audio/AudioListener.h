#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Where 3D sounds are heard from. The static volume and pause apply to every source.
class AudioListener : public Behaviour {
public:
    static inline float volume = 1.0f;
    // While set, no source advances (its play time stands still).
    static inline bool pause = false;

    static void ResetForTests() {
        volume = 1.0f;
        pause = false;
    }
};

}  // namespace engine

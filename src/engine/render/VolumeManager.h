#pragma once

#include "engine/render/VolumeProfile.h"

namespace engine {

// Blends the enabled global volumes, lowest priority first, into one set of effect values:
// for each overridden parameter the value moves toward the volume's by its weight.
class VolumeManager {
public:
    // Components start from the render pipeline's defaults of every effect type met.
    static VolumeProfile Evaluate();
};

}  // namespace engine

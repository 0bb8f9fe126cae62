#pragma once

#include "engine/math/Color.h"

namespace engine {

// Immediate commands on the active render target.
class GL {
public:
    // Clears the active render texture (or the screen); headless, the colour lands in the
    // render texture's colour buffer.
    static void Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1.0f);
};

}  // namespace engine

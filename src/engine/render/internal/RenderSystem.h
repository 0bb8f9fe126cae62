#pragma once

namespace engine::internal {

// Plugs rendering into the frame: particles and trails step after the late updates, and the
// Render stage records what would be submitted. Registered on first use; a shutdown hook
// removes it and resets the render statics.
class RenderSystem {
public:
    static void Ensure();
};

}  // namespace engine::internal

#pragma once

namespace engine::gl {

// What one frame cost the GPU interface.
struct FrameStats {
    int drawCalls = 0;
    int instances = 0;
    int triangles = 0;
    int cameras = 0;
};

}  // namespace engine::gl

#pragma once

namespace engine::internal {

// Poses the animators: in the Animate stage (Normal and UnscaledTime) and each physics step
// (AnimatePhysics). Registered on first use; removed at shutdown.
class AnimationSystem {
public:
    static void Ensure();
};

}  // namespace engine::internal

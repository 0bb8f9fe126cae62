#pragma once

#include "characters/camera/BaseVirtualCamera.h"

namespace game {

// A virtual camera outside the camera manager: it only runs the camera behaviours on its own
// object and leaves its camera as authored.
class DebugVirtualCamera : public BaseVirtualCamera {
public:
    DebugVirtualCamera() = default;
    DebugVirtualCamera(const DebugVirtualCamera& other) = default;

    void OnCreate() override;
    // Without a manager there is nothing to join at the first frame.
    void OnFirstFrame() override {}
};

}  // namespace game

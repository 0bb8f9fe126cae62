#pragma once

#include "engine/ui/BaseRaycaster.h"

namespace engine {

// Hits the colliders seen by the camera on its object, nearest first, so that pointer notices
// reach world objects. Objects on the camera's culling mask and `eventMask` only.
class PhysicsRaycaster : public BaseRaycaster {
public:
    PhysicsRaycaster() = default;
    PhysicsRaycaster(const PhysicsRaycaster&) = default;

    int eventMask = ~0;
    // 0: no limit.
    int maxRayIntersections = 0;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Camera* eventCamera() const override;
    int finalEventMask() const;
};

}  // namespace engine

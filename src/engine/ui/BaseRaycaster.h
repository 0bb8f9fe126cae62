#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastResult.h"

#include <climits>
#include <vector>

namespace engine {

class Camera;
class PointerEventData;

// A source of pointer hits: the graphics of a canvas, or the colliders seen by a camera.
// Enabled raycasters on active objects take part in EventSystem::RaycastAll.
class BaseRaycaster : public Behaviour {
public:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster&) = default;

    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    virtual Camera* eventCamera() const = 0;
    // Higher first when hits of different raycasters are ordered.
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
};

}  // namespace engine

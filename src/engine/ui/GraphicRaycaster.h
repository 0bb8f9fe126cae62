#pragma once

#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

// Hits the graphics of the canvas on its object (those whose nearest canvas it is) that are
// ray-cast targets, drawn (active and enabled) and under the point, masks and canvas groups
// considered; topmost first (later in the hierarchy draws on top).
class GraphicRaycaster : public BaseRaycaster {
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster&) = default;

    bool ignoreReversedGraphics = true;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    Canvas* canvas() const;
};

}  // namespace engine

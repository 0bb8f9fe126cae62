#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game {

// Arrows drawn with the editor's gizmo rays: a shaft from `pos` along `direction` and heads of two
// rays each, `arrowHeadAngle` degrees off the shaft.
class TavikGizmos {
public:
    // One head at pos + direction x arrowPosition.
    static void DrawArrowGizmos(engine::Vector3 pos, engine::Vector3 direction, float arrowHeadLength = 0.25f,
                                float arrowHeadAngle = 20, float arrowPosition = 1);
    // Heads every `arrowUnit` along the shaft (0: half the length, in whole units), not at the tip.
    static void DrawArrowGizmos(engine::Vector3 pos, engine::Vector3 direction, float arrowHeadLength,
                                float arrowHeadAngle, int arrowUnit);
    // Sets the gizmo colour, which stays set, and draws one head at the tip.
    static void DrawArrowGizmos(engine::Vector3 pos, engine::Vector3 direction, engine::Color color,
                                float arrowHeadLength = 0.25f, float arrowHeadAngle = 20);

private:
    static void DrawHead(engine::Vector3 at, engine::Vector3 direction, float arrowHeadLength, float arrowHeadAngle);
};

}  // namespace game

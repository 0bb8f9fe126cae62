#pragma once

#include "characters/inputs/BaseInputs.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

// A screen vector put onto world axes: x into `xAxis`, then y into `yAxis` (y wins when both
// name the same axis); None feeds nothing and the other components stay 0.
inline engine::Vector3 MapScreenToWorld(engine::Vector2 s, BaseInputs::Axis xAxis, BaseInputs::Axis yAxis) {
    engine::Vector3 v = engine::Vector3::zero();
    if (xAxis != BaseInputs::Axis::None) v[static_cast<int>(xAxis)] = s.x;
    if (yAxis != BaseInputs::Axis::None) v[static_cast<int>(yAxis)] = s.y;
    return v;
}

}  // namespace game

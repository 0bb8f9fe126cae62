#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game {

// The static debug-draw facade. Drawing needs the debug-drawing toolkit, which is not present,
// so every call does nothing.
class TavikDebug {
public:
    enum class PlaneAxis : int32_t { XY = 0, XZ = 1, YZ = 2 };

    static void DrawSphere(const engine::Vector3& /*centre*/, float /*radius*/, int /*segments*/,
                           const engine::Color& /*colour*/, float /*duration*/ = 0) {}
    static void DrawCircle(const engine::Vector3& /*centre*/, float /*radius*/, int /*segments*/,
                           const engine::Color& /*colour*/, PlaneAxis /*plane*/, float /*duration*/ = 0) {}
};

}  // namespace game

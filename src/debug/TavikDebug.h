#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace engine {
class GameObject;
}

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
    // Duration 0: one frame.
    static void DrawLine(const engine::Vector3& /*start*/, const engine::Vector3& /*end*/,
                         const engine::Color& /*colour*/, float /*duration*/ = 0) {}
    // A measured segment with its length as text.
    static void DrawDistance(const engine::Vector3& /*start*/, const engine::Vector3& /*end*/,
                             const engine::Color& /*colour*/, float /*duration*/ = 0) {}
    // A world text; `faceCamera` turns it toward the camera instead of `rotation`.
    static void DrawString3D(std::string_view /*text*/, const engine::Vector3& /*position*/,
                             const engine::Quaternion& /*rotation*/, bool /*faceCamera*/,
                             const engine::Color& /*colour*/, float /*size*/ = 1, float /*duration*/ = 0) {}
    static void DrawObjectColliders(const engine::GameObject* /*object*/) {}
};

}  // namespace game

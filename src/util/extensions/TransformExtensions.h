#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Transform;
}

// Transforms of the extension library: reset, look-at and search.
namespace game::TavikExtensions {

// The local axis of an object that a look-at turns toward its target.
enum class Direction : int32_t { Forward = 0, Back = 1, Up = 2, Down = 3, Right = 4, Left = 5 };

// The rotation, in the object's own space, that brings `forward`'s axis onto the forward axis.
engine::Quaternion DirectionOffset(Direction forward);

engine::Transform* ResetTransform(engine::Transform* transform);

void LookAt(engine::Transform* transform, engine::Vector3 worldPosition, Direction forward = Direction::Forward,
            float roll = 0, bool onlyYAxis = false);
// A `lerp` of 0 sets the target rotation at once, like 1.
void SmoothLookAt(engine::Transform* transform, engine::Vector3 worldPosition, float lerp,
                  Direction forward = Direction::Forward, float roll = 0, bool onlyYAxis = false);

// Faces the game data's main camera by tilting. Without that camera the rotation is left as it is.
void LookAtCamera(engine::Transform* transform, bool inverse = true);
void LookAtCamera(engine::Transform* transform, float lerp);

// Depth first over the descendants (not the transform itself); ordinal name comparison.
engine::Transform* FindRecursively(engine::Transform* transform, std::string_view name);

}  // namespace game::TavikExtensions

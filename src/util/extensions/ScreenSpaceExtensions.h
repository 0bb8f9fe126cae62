#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

// Screen-space placement of the extension library. Under the game's screen-space canvas a UI
// rectangle's world position is in screen pixels.
namespace game::TavikExtensions {

// The camera's screen point of `worldPosition`; a point level with or behind the camera is first
// brought in front of it by one hundredth of its distance behind.
engine::Vector3 WorldToScreenPointProjected(const engine::Camera* camera, engine::Vector3 worldPosition);

// Keeps a marker over a world position (through the scene's main camera) and inside the screen
// and its parent's screen rectangle, `margin` (scaled by the screen ratio factor) from the edges.
// Nothing without the scene's main camera.
void FollowInScreen(engine::RectTransform* rect, engine::Vector3 worldPosition, float margin = 0);

// Turns a screen arrow about z toward a world position seen by the game data's `mainCamera`
// (0 when straight ahead, negative to the right), by `lerp` from its current rotation. Nothing
// without that camera.
void PointAt(engine::RectTransform* rect, engine::Vector3 worldPosition, float lerp);
void PointAt(engine::RectTransform* rect, engine::Vector3 worldPosition);

// The rectangle's screen area, its pivot taken as its centre.
engine::Rect GetScreenSpaceRect(const engine::RectTransform* rect);
// The rectangle's world box sized by the master canvas's scale; the empty bounds without the
// master canvas or the rectangle.
engine::Bounds GetBounds(const engine::RectTransform* rect);

}  // namespace game::TavikExtensions

/*
 * Converts between world positions and screen pixels to place UI markers, turn arrows and measure
 * rectangles. FollowInScreen projects a point through the main camera and clamps it to the screen
 * and the parent's area, which GetScreenSpaceRect measures. PointAt goes the other way, bringing
 * the arrow's screen position into the world to compare it with the target. The two take their
 * cameras from different places: the engine's main camera and the game data's mainCamera.
 */
#include "util/extensions/ScreenSpaceExtensions.h"

#include "util/TavikUtilities.h"

#include "core/BaseGameData.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace game::TavikExtensions {
namespace {

// Below the lower bound gives the lower bound even when the bounds cross.
float ClampLowFirst(float value, float low, float high) {
    // The bounds cross when a marker is larger than its area. With low 120 and high 80, a value of
    // 100 gives 120 and a value of 130 gives 80; std::clamp has no defined result for such bounds.
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

}  // namespace

engine::Vector3 WorldToScreenPointProjected(const engine::Camera* camera, engine::Vector3 worldPosition) {
    if (!camera) return engine::Vector3::zero();
    const engine::Vector3 forward = camera->transform()->forward();
    const float along = engine::Vector3::Dot(forward, worldPosition - camera->transform()->position());
    // A point behind the camera would project mirrored. With along = -10 it moves 10.1 along
    // forward and ends 0.1 in front, keeping its sideways offset. This relies on forward having
    // unit length.
    if (along <= 0) worldPosition = worldPosition - forward * along * 1.01f;
    return camera->WorldToScreenPoint(worldPosition);
}

void FollowInScreen(engine::RectTransform* rect, engine::Vector3 worldPosition, float margin) {
    const engine::Camera* camera = engine::Camera::main();
    if (!rect || !camera) return;
    const engine::Vector2Int screen = TavikUtilities::GetScreenResolution();
    const engine::Vector3 p = WorldToScreenPointProjected(camera, worldPosition);
    const float m = TavikUtilities::GetScreenRatioFactor() * margin;
    // Half the size plus the margin, as the limits apply to the rectangle's position, taken as its
    // centre. On a 1920 pixel wide screen, a width of 100 and a scaled margin of 10 give hx = 60
    // and an x range of 60..1860. sizeDelta equals the size only while the anchors coincide.
    const float hx = m + rect->sizeDelta().x * 0.5f;
    const float hy = m + rect->sizeDelta().y * 0.5f;
    float xLow = hx, xHigh = static_cast<float>(screen.x) - hx;
    float yLow = hy, yHigh = static_cast<float>(screen.y) - hy;
    if (const engine::RectTransform* parent = rect->parentRectTransform()) {
        const engine::Rect r = GetScreenSpaceRect(parent);
        // The parent can only tighten the screen limits, so the marker is held to the overlap of
        // both areas.
        xLow = std::max(xLow, r.xMin() + hx);
        xHigh = std::min(xHigh, r.xMax() - hx);
        yLow = std::max(yLow, r.yMin() + hy);
        yHigh = std::min(yHigh, r.yMax() - hy);
    }
    rect->transform()->set_position({ClampLowFirst(p.x, xLow, xHigh), ClampLowFirst(p.y, yLow, yHigh), 0});
}

void PointAt(engine::RectTransform* rect, engine::Vector3 worldPosition, float lerp) {
    const BaseGameData* gameData = BaseGameData::Instance();
    const engine::Camera* camera = gameData ? gameData->mainCamera.Get() : nullptr;
    if (!rect || !camera) return;
    engine::Transform* arrow = rect->transform();
    // The target's depth in camera space; unprojecting the arrow at that same depth makes the two
    // world points comparable.
    const float depth = camera->transform()->InverseTransformPoint(worldPosition).z;
    const engine::Vector3 arrowPosition = arrow->position();
    const engine::Vector3 under = camera->ScreenToWorldPoint({arrowPosition.x, arrowPosition.y, depth});
    // Compares on the world's xz plane, so height differences do not affect the angle and world +z
    // counts as up on the screen.
    const engine::Vector2 d(worldPosition.x - under.x, worldPosition.z - under.z);
    const engine::Vector2 up(0, 1);
    float angle = 0;
    const float lengths = std::sqrt(up.sqrMagnitude() * d.sqrMagnitude());
    // A target right under the arrow has no direction and keeps the angle 0. For d = (1, 0) the
    // acos gives 90 and the sign test below makes it -90, which turns an upward arrow to the
    // right.
    if (lengths >= 1e-15f)
        angle = std::acos(std::clamp(engine::Vector2::Dot(up, d) / lengths, -1.0f, 1.0f)) * 57.29578f;
    // The sign of up.x * d.y - up.y * d.x, 0 counted as positive.
    if (up.x * d.y - up.y * d.x < 0) angle = -angle;
    // A lerp of 1 snaps to the angle; smaller values cover that share of the remaining turn on
    // each call.
    arrow->set_rotation(engine::Quaternion::Slerp(arrow->rotation(), engine::Quaternion::Euler(0, 0, angle), lerp));
}

void PointAt(engine::RectTransform* rect, engine::Vector3 worldPosition) {
    PointAt(rect, worldPosition, 1);
}

engine::Rect GetScreenSpaceRect(const engine::RectTransform* rect) {
    if (!rect) return engine::Rect::zero();
    const engine::Rect local = rect->rect();
    const engine::Vector3 scale = rect->transform()->lossyScale();
    const float w = local.width * scale.x;
    const float h = local.height * scale.y;
    const engine::Vector3 position = rect->transform()->position();
    // At x = 500 with width 200 and scale 0.5, w is 100 and the area spans 450..550.
    return {position.x - w / 2, position.y - h / 2, w, h};
}

engine::Bounds GetBounds(const engine::RectTransform* rect) {
    const engine::Canvas* canvas = TavikUtilities::GetMasterCanvas();
    if (!canvas || !rect) return {};
    const engine::Rect local = rect->rect();
    // Uses the canvas's scale alone, so scaling on the rectangle itself or on parents in between
    // does not change the size, unlike in GetScreenSpaceRect.
    const engine::Vector3 scale = canvas->transform()->localScale();
    return engine::Bounds(rect->transform()->position(), {local.width * scale.x, local.height * scale.y, 0});
}

}  // namespace game::TavikExtensions

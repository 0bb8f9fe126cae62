/*
 * Measures objects and relates their boxes to a camera, leaving the building of the boxes to
 * TavikUtilities. The visibility test takes its camera from the game data, while the screen
 * rectangle takes the engine's main camera, so one of them can have an answer when the other lacks
 * its camera.
 */
#include "util/extensions/BoundsExtensions.h"

#include "util/utilities/ObjectBounds.h"

#include "core/BaseGameData.h"

#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"

#include <cmath>

namespace game::TavikExtensions {

engine::Bounds GetBounds(const engine::GameObject* sceneObject) {
    return TavikUtilities::GetBounds(sceneObject);
}

engine::Bounds GetChildrenBounds(const engine::GameObject* sceneObject) {
    return TavikUtilities::GetChildrenBounds(sceneObject);
}

engine::Bounds GetChildrenBounds(const std::vector<engine::GameObject*>& sceneObjects) {
    return TavikUtilities::GetChildrenBounds(sceneObjects);
}

engine::Bounds GetChildrenBounds(const std::vector<engine::Ref<engine::GameObject>>& sceneObjects) {
    return TavikUtilities::GetChildrenBounds(sceneObjects);
}

bool IsVisible(const engine::Bounds& bounds) {
    const BaseGameData* gameData = BaseGameData::Instance();
    const engine::Camera* camera = gameData ? gameData->mainCamera.Get() : nullptr;
    if (!camera) return false;
    return engine::GeometryUtility::TestPlanesAABB(engine::GeometryUtility::CalculateFrustumPlanes(*camera), bounds);
}

// Tests the box from GetBounds, not the one from GetChildrenBounds.
bool IsVisible(const engine::GameObject* sceneObject) {
    return IsVisible(GetBounds(sceneObject));
}

engine::Rect GetScreenRect(const engine::Bounds& bounds) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Rect::zero();
    const engine::Vector3 a = camera->WorldToScreenPoint(bounds.min());
    const engine::Vector3 b = camera->WorldToScreenPoint(bounds.max());
    const engine::Vector3 c = camera->WorldToScreenPoint(bounds.center);
    // The differences are made absolute because a turned camera can project min to the right of
    // max: x at 300 and 220 gives a width of 80, not -80.
    return {c.x, c.y, std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

}  // namespace game::TavikExtensions

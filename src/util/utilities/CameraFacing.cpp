/*
 * Computes a rotation that tilts an object towards the main camera's height and applies it to a
 * transform, either at once or blended.
 */
#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"

#include "core/BaseGameData.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

engine::Quaternion TavikUtilities::GetFacingCameraRotation(engine::Vector3 worldPosition, bool inverse) {
    BaseGameData* gameData = BaseGameData::Instance();
    const engine::Camera* camera = gameData ? gameData->mainCamera.Get() : nullptr;
    if (!camera) return {0, 0, 0, 0};
    const engine::Vector3 c = camera->transform()->position();
    // Taking x from the object keeps the direction in the YZ plane, so the result never turns
    // sideways. The z is kept below the object's: with the camera at 5 and the object at 3 it
    // becomes 2, so the direction cannot shrink to zero.
    const engine::Vector3 p(worldPosition.x, c.y, c.z < worldPosition.z ? c.z : worldPosition.z - 1);
    const engine::Vector3 d = inverse ? worldPosition - p : p - worldPosition;
    return engine::Quaternion::LookRotation(d, engine::Vector3::up());
}

void TavikExtensions::LookAtCamera(engine::Transform* transform, bool inverse) {
    if (!transform) return;
    const engine::Quaternion target = TavikUtilities::GetFacingCameraRotation(transform->position(), inverse);
    // The all-zero answer (no camera) is no rotation: keep the current one.
    if (!TavikUtilities::IsAllZero(target)) transform->set_rotation(target);
}

void TavikExtensions::LookAtCamera(engine::Transform* transform, float lerp) {
    if (!transform) return;
    const engine::Quaternion target = TavikUtilities::GetFacingCameraRotation(transform->position(), true);
    if (TavikUtilities::IsAllZero(target)) return;
    // A lerp of 0 means snap to the target; passed to Slerp it would leave the rotation unchanged.
    if (lerp == 0) transform->set_rotation(target);
    else transform->set_rotation(engine::Quaternion::Slerp(transform->rotation(), target, lerp));
}

}  // namespace game

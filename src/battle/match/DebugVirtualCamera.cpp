/*
 * Collects the camera components found on its own object, clearing the list first so that a
 * repeated call adds no duplicates.
 */
#include "battle/match/DebugVirtualCamera.h"

#include "characters/camera/BaseCameraComponent.h"

#include "engine/core/GameObject.h"

namespace game {

void DebugVirtualCamera::OnCreate() {
    _cameraComponents.clear();
    for (BaseCameraComponent* component : gameObject()->GetComponents<BaseCameraComponent>())
        _cameraComponents.emplace_back(component);
}

}  // namespace game

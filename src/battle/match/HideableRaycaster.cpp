/*
 * Keeps the list of scenery pieces that are faded out at present and updates it from a ray cast
 * every tenth physics step. Comparing the new hits with the list means that a Hideable is told to
 * fade only when it enters or leaves the ray.
 */
#include "battle/match/HideableRaycaster.h"

#include "characters/BaseCharacterController.h"
#include "core/GameData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace game {

void HideableRaycaster::OnPhysicsStep() {
    if (++_refreshTick < RefreshTickRate) return;
    _refreshTick = 0;
    game::GameData* data = gameData();
    BaseCharacterController* player = data ? data->player.Get() : nullptr;
    engine::Camera* camera = data ? data->mainCamera.Get() : nullptr;
    // Without a player or camera the list stays as it is, and so does the faded scenery.
    if (!player || !camera) return;
    const engine::Vector3 from = camera->transform()->position();
    const engine::Vector3 direction = (player->transform()->position() - from).normalized();
    // Starts as a copy of the list and loses each piece hit again, so what remains has left the
    // ray. With A and B listed and hits on B and C, C fades out, A fades back in, and the list
    // becomes B and C.
    std::vector<engine::Ref<Hideable>> still = _hideables;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, direction)) {
        engine::Collider* collider = hit.collider();
        if (!collider || collider->isTrigger) continue;
        Hideable* hideable = collider->GetComponentInParent<Hideable>();
        if (!hideable) continue;
        // A piece with several colliders is hit several times; from the second hit on it is
        // already listed, so it fades once.
        auto known = std::find(_hideables.begin(), _hideables.end(), engine::Ref<Hideable>(hideable));
        if (known != _hideables.end()) {
            std::erase(still, engine::Ref<Hideable>(hideable));
        } else {
            hideable->SetVisibility(false);
            _hideables.emplace_back(hideable);
        }
    }
    for (const engine::Ref<Hideable>& gone : still) {
        if (Hideable* hideable = gone.Get()) hideable->SetVisibility(true);
        std::erase(_hideables, gone);
    }
    std::erase_if(_hideables, [](const engine::Ref<Hideable>& h) { return !h; });
}

}  // namespace game

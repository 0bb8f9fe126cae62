/*
 * Both physics callbacks hand the object they met to one check, which compares its layer with the
 * game data's player mask and then kills the character it belongs to.
 */
#include "characters/level/BaseDeathTrigger.h"

#include "characters/BaseCharacterController.h"
#include "core/GameData.h"
#include "util/TavikExtensions.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace game {

void BaseDeathTrigger::OnOverlapEnter(engine::Collider* other) {
    if (other) Kill(other->gameObject());
}

void BaseDeathTrigger::OnContactEnter(const engine::Collision& collision) {
    Kill(collision.gameObject());
}

void BaseDeathTrigger::Kill(engine::GameObject* object) {
    auto* data = gameData();
    if (!object || !data) return;
    const engine::LayerMask mask = data->playerLayerMask ? data->playerLayerMask->value() : engine::LayerMask();
    if (!TavikExtensions::IsInLayerMask(object, mask)) return;
    // The mask was tested on the touched object itself, but the controller may sit on a parent.
    if (auto* controller = object->GetComponentInParent<BaseCharacterController>(true)) controller->Death();
}

}  // namespace game

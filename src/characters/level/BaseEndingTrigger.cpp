/*
 * Takes an entering collider through a play-state and layer check, finishes the level on the
 * character it belongs to, then plays the effects. The steps are split so that Trigger can also be
 * called directly, without those two checks.
 */
#include "characters/level/BaseEndingTrigger.h"

#include "characters/BaseCharacterController.h"
#include "core/GameData.h"
#include "feedback/Feedback.h"
#include "util/TavikExtensions.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void BaseEndingTrigger::OnOverlapEnter(engine::Collider* other) {
    auto* data = gameData();
    if (!other || !data || !data->IsPlaying()) return;
    const engine::LayerMask mask = data->playerLayerMask ? data->playerLayerMask->value() : engine::LayerMask();
    if (!TavikExtensions::IsInLayerMask(other->gameObject(), mask)) return;
    Trigger(other->gameObject());
}

void BaseEndingTrigger::Trigger(engine::GameObject* object) {
    auto* controller = object ? object->GetComponentInParent<BaseCharacterController>(true) : nullptr;
    if (!controller) return;
    // Watches the character across LevelFinished, since the raw pointer can't tell whether the
    // object still exists afterwards.
    engine::Ref<BaseCharacterController> held(controller);
    controller->LevelFinished(endLevel);
    // The level end may have removed the character.
    if (!held) return;
    Feedbacks(held->isPlayer());
}

void BaseEndingTrigger::Feedbacks(bool isPlayer) {
    if (gameObject()) {
        for (engine::ParticleSystem* particles : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false))
            particles->Play(true);
    }
    // Particles play for whichever character finishes; this feedback is kept for the player.
    if (isPlayer) Feedback::Execute("Finish");
}

}  // namespace game

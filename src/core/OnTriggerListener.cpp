/*
 * Each overlap callback compares triggerType with its own kind, and OnTrigger filters by layer and
 * tag before it runs the plain list, the collider list and last the message.
 */
#include "core/OnTriggerListener.h"

#include "util/extensions/LayerExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void OnTriggerListener::OnOverlapEnter(engine::Collider* other) {
    if (triggerType == TriggerType::Enter) OnTrigger(other);
}

void OnTriggerListener::OnOverlapStay(engine::Collider* other) {
    if (triggerType == TriggerType::Stay) OnTrigger(other);
}

void OnTriggerListener::OnOverlapExit(engine::Collider* other) {
    if (triggerType == TriggerType::Exit) OnTrigger(other);
}

void OnTriggerListener::OnTrigger(engine::Collider* collider) {
    if (!collider) return;
    // Held as a Ref because the lists below may destroy the collider: the raw pointer would then
    // dangle, while the Ref can be tested again before the message.
    engine::Ref<engine::Collider> other(collider);
    if (!TavikExtensions::IsInLayerMask(collider->gameObject(), layerMask)) return;
    if (!tag.empty()) {
        engine::Rigidbody* body = collider->attachedRigidbody();
        // The layer is tested on the collider's own object, but the tag on its body's object when
        // it has one.
        engine::GameObject* tagged = body ? body->gameObject() : collider->gameObject();
        if (!tagged || !tagged->CompareTag(tag)) return;
    }
    listenerEvent.Invoke();
    // The lists may have destroyed the other collider.
    colliderEvent.Invoke(other.Get());
    if (!HasMessage()) return;
    engine::Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    if (sendOnRigidbody && body && body->gameObject())
        body->gameObject()->SendMessage(message);
    else
        SendMessage(message);
}

}  // namespace game

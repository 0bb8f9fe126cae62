/*
 * Each contact callback compares collisionType with its own kind, so one listener reacts to a
 * single phase. OnCollision then applies the layer and tag filters and runs the plain list, the
 * collision list and last the message.
 */
#include "core/OnCollisionListener.h"

#include "util/extensions/LayerExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void OnCollisionListener::OnContactEnter(const engine::Collision& collision) {
    if (collisionType == CollisionType::Enter) OnCollision(collision);
}

void OnCollisionListener::OnContactStay(const engine::Collision& collision) {
    if (collisionType == CollisionType::Stay) OnCollision(collision);
}

void OnCollisionListener::OnContactExit(const engine::Collision& collision) {
    if (collisionType == CollisionType::Exit) OnCollision(collision);
}

void OnCollisionListener::OnCollision(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || !TavikExtensions::IsInLayerMask(other, layerMask)) return;
    if (!tag.empty()) {
        engine::Rigidbody* body = collision.rigidbody();
        // The tag comes from the body's object when there is a body, otherwise from the object
        // whose layer was tested.
        engine::GameObject* tagged = body ? body->gameObject() : other;
        if (!tagged || !tagged->CompareTag(tag)) return;
    }
    listenerEvent.Invoke();
    collisionEvent.Invoke(collision);
    if (!HasMessage()) return;
    // Looked up again: the lists may have destroyed the other body.
    engine::Rigidbody* body = collision.rigidbody();
    // Without sendOnRigidbody, or with no body left by now, the listener's own SendMessage is
    // used.
    if (sendOnRigidbody && body && body->gameObject())
        body->gameObject()->SendMessage(message);
    else
        SendMessage(message);
}

}  // namespace game

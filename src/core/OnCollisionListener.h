#pragma once

#include "core/ListenerBase.h"
#include "util/events/PersistentEvent.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Collision.h"

#include <cstdint>
#include <string>

namespace game {

// Relays one kind of contact notice of the listener's body, filtered by the other object's
// layer and, optionally, by the tag of the other body's object.
class OnCollisionListener : public ListenerBase {
public:
    enum class CollisionType : int32_t { Enter = 0, Stay = 1, Exit = 2 };

    PersistentEvent<const engine::Collision&> collisionEvent;
    bool sendOnRigidbody = true;
    // Empty lets nothing through.
    engine::LayerMask layerMask;
    CollisionType collisionType = CollisionType::Enter;
    std::string tag;

    void OnContactEnter(const engine::Collision& collision) override;
    void OnContactStay(const engine::Collision& collision) override;
    void OnContactExit(const engine::Collision& collision) override;

protected:
    virtual void OnCollision(const engine::Collision& collision);
};

}  // namespace game

#pragma once

#include "core/ListenerBase.h"
#include "util/events/PersistentEvent.h"

#include "engine/core/LayerMask.h"

#include <cstdint>
#include <string>

namespace engine {
class Collider;
}

namespace game {

// Relays one kind of trigger-overlap notice, filtered by the other collider's layer and,
// optionally, by the tag of its body's object (else its own object).
class OnTriggerListener : public ListenerBase {
public:
    enum class TriggerType : int32_t { Enter = 0, Stay = 1, Exit = 2 };

    PersistentEvent<engine::Collider*> colliderEvent;
    // Empty lets nothing through.
    engine::LayerMask layerMask;
    TriggerType triggerType = TriggerType::Enter;
    std::string tag;
    bool sendOnRigidbody = true;

    void OnOverlapEnter(engine::Collider* other) override;
    void OnOverlapStay(engine::Collider* other) override;
    void OnOverlapExit(engine::Collider* other) override;

protected:
    virtual void OnTrigger(engine::Collider* collider);
};

}  // namespace game

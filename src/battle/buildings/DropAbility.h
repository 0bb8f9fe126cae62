#pragma once

#include "characters/BaseAbility.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Collider;
class Mesh;
}  // namespace engine

namespace game {

class BaseCharacterState;
class CaptainController;
class OnTriggerListener;

// A captain's trophies: its own, carried from the start, and every one it picks up; all are
// dropped together where it dies and can be picked up by the others.
class DropAbility : public BaseAbility {
public:
    DropAbility() = default;
    DropAbility(const DropAbility& other);

    engine::Ref<engine::GameObject> trophy;
    int index = 0;
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    // Carried trophies, the own one first; inactive while carried.
    std::vector<engine::Ref<engine::GameObject>> trophies;
    engine::Ref<OnTriggerListener> triggerListener;

    bool dropped() const { return _dropped; }

    void OnFirstFrame() override;

    void Drop();
    // The player's trophy counter follows the trophies picked up (its own not counted).
    void SetTrophy();
    void OnTrigger(engine::Collider* collider);
    void OnStateChanged(BaseCharacterState* state);

private:
    CaptainController* captain() const;

    bool _dropped = false;
};

}  // namespace game

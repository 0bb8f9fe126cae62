#pragma once

#include "core/TavikBehavior.h"

namespace engine {
class Collider;
}

namespace game {

// A trigger volume that finishes the level for the player-layer character entering it, while
// the game is playing.
class BaseEndingTrigger : public TavikBehavior {
public:
    BaseEndingTrigger() = default;
    BaseEndingTrigger(const BaseEndingTrigger& other) = default;
    ~BaseEndingTrigger() override = default;

    // Passed to the character's level finish.
    bool endLevel = true;

    void OnOverlapEnter(engine::Collider* other) override;
    virtual void Trigger(engine::GameObject* object);
    // Plays the trigger's particles, and the "Finish" feedback for the player.
    virtual void Feedbacks(bool isPlayer);
};

}  // namespace game

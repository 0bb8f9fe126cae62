#pragma once

#include "core/TavikBehavior.h"

namespace engine {
class Collider;
class Collision;
}  // namespace engine

namespace game {

// Kills the player-layer character that enters its volume or collides with it, at any time.
class BaseDeathTrigger : public TavikBehavior {
public:
    BaseDeathTrigger() = default;
    BaseDeathTrigger(const BaseDeathTrigger& other) = default;
    ~BaseDeathTrigger() override = default;

    void OnOverlapEnter(engine::Collider* other) override;
    void OnContactEnter(const engine::Collision& collision) override;

private:
    void Kill(engine::GameObject* object);
};

}  // namespace game

#pragma once

#include "characters/BaseAbility.h"

#include "engine/core/Event.h"

namespace engine {
class Collision;
}

namespace game {

// Tells whether the character stands on walkable ground and keeps the states of layer
// "Grounded" ("Grounded", "Jumping", "Falling") up to date. Grounded only by a contact with a
// walkable object while the probe hits; airborne only by the frame check.
class BaseGroundedAbility : public BaseAbility {
public:
    enum class GroundCheckType : int { Raycast = 0, Sphere = 1 };

    BaseGroundedAbility() = default;
    BaseGroundedAbility(const BaseGroundedAbility& other) = default;

    // Raised only when "Grounded" really switched on.
    engine::Event<> OnGrounded;
    engine::Event<bool> OnGroundedChanged;
    GroundCheckType groundCheckType = GroundCheckType::Raycast;
    float rayLength = 0.1f;
    engine::Vector3 sphereOffset{0, -0.1f, 0};
    float sphereRadiusFactor = 0.95f;
    bool isGrounded = false;
    bool debug = false;

    bool IsGrounded();

    void OnCreate() override;
    // Enabled, controller with record and body, not dead; the game state is not looked at.
    bool CanExecute() override;
    void OnFrame() override;
    void OnContactStay(const engine::Collision& collision) override;
    virtual bool GroundCheck();
    virtual void SetGrounded(bool grounded);
    virtual void OnTouchedGround();

protected:
    float _colliderRadius = 0;
};

}  // namespace game

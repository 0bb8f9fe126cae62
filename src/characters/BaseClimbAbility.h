#pragma once

#include "characters/BaseSimpleMoveAbility.h"

#include "engine/core/Event.h"

#include <string>

namespace engine {
struct RaycastHit;
}

namespace game {

// Lets the character walk up a walkable wall it runs into, in its own state (normally
// "Climbing"), with the body's gravity off while it climbs.
class BaseClimbAbility : public BaseSimpleMoveAbility {
public:
    BaseClimbAbility();
    BaseClimbAbility(const BaseClimbAbility& other) = default;

    engine::Event<> OnClimbing;
    float frontRaycastDistance = 0.5f;

    const std::string& stateName() const { return _stateName; }

    void OnCreate() override;
    // Also subscribes to the state's inactive step: the state initialises its abilities, since
    // an ability under a state that starts off is not created until that state is first on.
    void Init() override;
    void OnValidate() override;
    void OnPhysicsStep() override { Climb(); }
    // Each frame while the climbing state is off: looks for a wall along the input direction.
    virtual void UpdateDisabled();
    virtual void Climb();
    virtual void LookAtWall(const engine::RaycastHit& hit);
    virtual void StartClimbing();
    virtual void StopClimbing();

protected:
    std::string _stateName = "Climbing";
};

}  // namespace game

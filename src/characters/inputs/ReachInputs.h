#pragma once

#include "characters/inputs/BaseInputs.h"
#include "characters/inputs/PositionDelegate.h"

#include "engine/core/Event.h"

namespace game {

// Heads straight for a destination re-read every frame until within `stoppingDistance`; the
// reach ends at arrival, when the destination's object is destroyed, or on Stop.
class ReachInputs : public BaseInputs {
public:
    using PositionDelegate = game::PositionDelegate;

    ReachInputs() = default;
    ReachInputs(const ReachInputs& other) = default;

    engine::Event<> OnDestinationReached;
    bool isReaching = false;
    float stoppingDistance = 0.5f;
    bool debugPath = false;

    void OnFrame() override;
    virtual void SetDirection(engine::Vector3 destination);
    virtual void ResetDirection();
    virtual void SetDestination(PositionDelegate source);
    virtual void SetDestination(engine::GameObject* object);
    virtual void SetDestination(engine::Transform* transform);
    virtual void SetDestination(engine::Vector3 position);
    // Zero without a source; a failed source is dropped.
    virtual engine::Vector3 GetDestination();
    virtual void Stop() { ResetDirection(); }
    virtual void DestinationReached();

protected:
    PositionDelegate _positionDelegate;
};

}  // namespace game

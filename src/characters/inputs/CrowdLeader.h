#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>

namespace game {

class BaseCharacterController;
class CrowdInputs;

// Added to a leader by its first follower: turns the crowd every physics step and recomputes its
// directions and pack every `refreshTickRate` steps, and at once when the leader's touch begins
// or ends.
class CrowdLeader : public TavikBehavior {
public:
    CrowdLeader();
    CrowdLeader(const CrowdLeader& other);
    ~CrowdLeader() override = default;

    int refreshTickRate = 10;
    bool debugCircle = false;
    std::shared_ptr<std::vector<engine::Ref<CrowdInputs>>> Crowd;

    void OnCreate() override;
    void OnDestroyed() override;
    void OnPhysicsStep() override;
    virtual void Compute();

protected:
    int _refreshTicks = 0;
    engine::Ref<BaseCharacterController> _characterController;

private:
    void DropDeadFront();

    engine::Event<>::Token _beganToken = 0;
    engine::Event<>::Token _endedToken = 0;
};

}  // namespace game

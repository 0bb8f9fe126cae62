#pragma once

#include "characters/inputs/BaseInputs.h"
#include "characters/inputs/PositionDelegate.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshPath.h"

#include <vector>

namespace engine {
class NavMeshAgent;
}

namespace game {

// Follows a navigation-mesh path to a destination re-read every `refreshTickRate` frames. With a
// navigation agent on the character the agent moves it and this only watches for arrival;
// without, this plans the path and steers the record toward the next corner.
class NavMeshInputs : public BaseInputs {
public:
    using PositionDelegate = game::PositionDelegate;

    NavMeshInputs() = default;
    NavMeshInputs(const NavMeshInputs& other) = default;

    engine::Event<> OnDestinationReached;
    int refreshTickRate = 10;
    float stoppingDistance = 0.5f;
    float sampleMaxDistance = 4;
    bool debugPath = false;
    bool isReaching = false;
    engine::Ref<engine::GameObject> target;
    engine::Vector3 targetPosition;

    void OnCreate() override;
    void OnFrame() override;
    virtual void AgentUpdate();
    virtual void PhysicsUpdate();
    virtual void SetDirection();
    virtual void ResetDirection();
    virtual bool SetDestination(PositionDelegate source);
    virtual bool SetDestination(engine::GameObject* object);
    virtual bool SetDestination(engine::Transform* transform);
    virtual bool SetDestination(engine::Vector3 position);
    virtual bool SetControllerDestination(engine::Vector3 position);
    virtual engine::Vector3 GetDestination() const { return _destination; }
    virtual void Stop();
    // The length of the whole path last requested; infinity after a failed request, so a path
    // that could not be planned never reads as "close".
    virtual float GetPathDistance() const;
    virtual void DestinationReached();
    virtual bool IsOnNavMesh() const;

    const std::vector<engine::Vector3>& pathPoints() const { return _pathPoints; }
    bool hasAgent() const;

protected:
    engine::Vector3 Position() const;
    bool FailRequest();

    engine::Vector3 _destination;
    engine::Vector3 _origin;
    engine::NavMeshPath _path;
    bool _hasPath = false;
    bool _pathFailed = false;
    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    std::vector<engine::Vector3> _pathPoints;
    PositionDelegate _positionDelegate;
    int _refreshTicks = 0;
};

}  // namespace game

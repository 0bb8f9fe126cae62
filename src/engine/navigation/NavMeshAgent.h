#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

// Moves its transform along a planned path each frame at `speed`, turning toward its motion.
// Paths are planned at once, so `pathPending` is only true between a request and its frame.
class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;
    float angularSpeed = 120;
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2;
    bool updatePosition = true;
    bool updateRotation = true;
    bool isStopped = false;

    // False, keeping the current path, when the agent or the destination is off the mesh.
    bool SetDestination(Vector3 target);
    void ResetPath();
    // Places the agent at the mesh point nearest `position`; false when there is none near.
    bool Warp(Vector3 position);

    bool pathPending() const { return false; }
    bool hasPath() const { return _hasPath; }
    Vector3 destination() const { return _destination; }
    Vector3 velocity() const { return _velocity; }
    const NavMeshPath& path() const { return _path; }
    NavMeshPathStatus pathStatus() const { return _path.status; }
    // Distance along the path still ahead; 0 without a path.
    float remainingDistance() const;
    bool isOnNavMesh() const;

    void OnFrame() override;
    void OnDisabled() override;

private:
    NavMeshPath _path;
    size_t _nextCorner = 0;
    bool _hasPath = false;
    Vector3 _destination;
    Vector3 _velocity;
};

}  // namespace engine

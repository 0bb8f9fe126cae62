/*
 * Plans a path with NavMesh and then walks the transform along its corners, one time step per
 * frame. SetDestination replaces the stored path only after planning succeeds, and OnFrame
 * advances _nextCorner as corners are reached. Reaching the end leaves _hasPath set; ResetPath is
 * what clears it.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"

#include <cmath>

namespace engine {

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z) || !transform()) return false;
    NavMeshPath planned;
    if (!NavMesh::CalculatePath(transform()->position(), target, NavMesh::AllAreas, planned)) return false;
    _path = std::move(planned);
    // Corner 0 is the start on the mesh, so walking aims at corner 1 when there is one.
    _nextCorner = _path.corners.size() > 1 ? 1 : 0;
    _hasPath = true;
    // The last corner is where the agent will really end up, which differs from target when the
    // path is partial or target was snapped.
    _destination = _path.corners.empty() ? target : _path.corners.back();
    return true;
}

void NavMeshAgent::ResetPath() {
    _path.ClearCorners();
    _nextCorner = 0;
    _hasPath = false;
    _velocity = Vector3::zero();
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavMeshHit hit;
    // The search distance grows with the agent but is at least 1: radius 0.25 searches 1, radius 2
    // searches 4.
    if (!transform() || !NavMesh::SamplePosition(position, hit, std::max(radius * 2, 1.0f), NavMesh::AllAreas)) return false;
    transform()->set_position(hit.position);
    ResetPath();
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!_hasPath || _nextCorner >= _path.corners.size() || !transform()) return 0;
    // Straight distance to the next corner, plus the segments after it; corners already passed do
    // not count.
    float total = Vector3::Distance(transform()->position(), _path.corners[_nextCorner]);
    for (size_t i = _nextCorner + 1; i < _path.corners.size(); ++i)
        total += Vector3::Distance(_path.corners[i - 1], _path.corners[i]);
    return total;
}

bool NavMeshAgent::isOnNavMesh() const {
    NavMeshHit hit;
    return transform() && NavMesh::SamplePosition(transform()->position(), hit, std::max(radius, 0.5f), NavMesh::AllAreas);
}

void NavMeshAgent::OnFrame() {
    _velocity = Vector3::zero();
    if (!_hasPath || isStopped || _nextCorner >= _path.corners.size()) return;
    // Tested before the step, which is not itself shortened to stop at this distance.
    if (remainingDistance() <= stoppingDistance) return;
    Transform* t = transform();
    float budget = speed * Time::deltaTime();
    Vector3 position = t->position();
    Vector3 start = position;
    // One step can pass several corners: a budget of 0.35 with a corner 0.2 ahead leaves 0.15 for
    // the next segment.
    while (budget > 0 && _nextCorner < _path.corners.size()) {
        Vector3 corner = _path.corners[_nextCorner];
        float gap = Vector3::Distance(position, corner);
        if (gap <= budget) {
            position = corner;
            budget -= gap;
            ++_nextCorner;
        } else {
            position = position + (corner - position) * (budget / gap);
            budget = 0;
        }
    }
    float dt = Time::deltaTime();
    if (dt > 0) _velocity = (position - start) / dt;
    if (updatePosition) t->set_position(position);
    // Height is dropped so that slopes do not tilt the agent, and tiny motion is ignored because
    // it gives no reliable direction.
    Vector3 flat(_velocity.x, 0, _velocity.z);
    if (updateRotation && flat.sqrMagnitude() > 1e-8f)
        t->set_rotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(flat), angularSpeed * dt));
    // Comes after the turn, so the arriving step still rotates the agent while velocity reads
    // zero.
    if (_nextCorner >= _path.corners.size()) _velocity = Vector3::zero();
}

// The path is kept, so walking can resume once frames run again.
void NavMeshAgent::OnDisabled() { _velocity = Vector3::zero(); }

}  // namespace engine

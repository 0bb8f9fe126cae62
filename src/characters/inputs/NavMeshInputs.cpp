/*
 * Keeps a character heading for a point on the navigation mesh, in one of two modes chosen by
 * whether OnCreate found an agent. The SetDestination overloads store a position source or take a
 * fixed point and lead to SetControllerDestination, which snaps the point, tests for arrival and
 * requests the path. On each refresh OnFrame reads the source again, then polls the agent or
 * steers by the corners. Both modes share isReaching: a successful request sets it, and arrival,
 * failure or Stop clears it.
 */
#include "characters/inputs/NavMeshInputs.h"

#include "characters/inputs/BaseInputsData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"

#include <cmath>
#include <limits>

namespace game {

namespace {

// Height is dropped so that a corner above or below the character's origin can still count as
// reached.
engine::Vector3 Flat(engine::Vector3 v) { return engine::Vector3(v.x, 0, v.z); }

engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : engine::Vector3::zero();
}

// Sums the straight segments: corners (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7. Fewer than two
// corners give 0.
float CornersLength(const std::vector<engine::Vector3>& corners) {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += engine::Vector3::Distance(corners[i - 1], corners[i]);
    return total;
}

}  // namespace

void NavMeshInputs::OnCreate() {
    BaseInputs::OnCreate();
    // A full counter lets the first frame do its work instead of waiting out a whole interval.
    _refreshTicks = refreshTickRate;
    engine::NavMeshAgent* agent = GetComponent<engine::NavMeshAgent>();
    if (!agent) agent = GetComponentInParent<engine::NavMeshAgent>(true);
    _navMeshAgent = agent;
    // The agent shares this distance so that where it halts agrees with the arrival test in
    // AgentUpdate.
    if (agent) agent->stoppingDistance = stoppingDistance;
}

bool NavMeshInputs::hasAgent() const { return static_cast<bool>(_navMeshAgent); }

void NavMeshInputs::OnFrame() {
    // The gate covers steering and arrival as well as the source: with a rate of 10 they run on
    // every tenth frame, and nothing here touches the record in between.
    if (++_refreshTicks < refreshTickRate) return;
    _refreshTicks = 0;
    if (_positionDelegate) {
        const std::optional<engine::Vector3> p = _positionDelegate();
        if (p) {
            // The result is ignored on purpose of the loop: a failed request or an arrival keeps
            // the source, so a later refresh can try again or follow a target that has moved away.
            SetControllerDestination(*p);
        } else {
            // The target is gone: the reach ends rather than heading for its last place forever.
            Stop();
            // Stop returns early when no reach is running and would leave the source set, so it is
            // cleared here too.
            _positionDelegate = nullptr;
            target.Reset();
        }
    }
    if (_navMeshAgent)
        AgentUpdate();
    else
        PhysicsUpdate();
}

void NavMeshInputs::AgentUpdate() {
    engine::NavMeshAgent* agent = _navMeshAgent.Get();
    // While a path is pending, the remaining distance does not yet describe the new request.
    if (!isReaching || !agent || agent->pathPending()) return;
    // Being close is not enough: the agent must also have dropped its path or come to rest.
    if (agent->remainingDistance() <= stoppingDistance && (!agent->hasPath() || agent->velocity() == engine::Vector3::zero()))
        DestinationReached();
}

void NavMeshInputs::PhysicsUpdate() {
    if (isReaching) SetDirection();
}

void NavMeshInputs::SetDirection() {
    if (!_hasPath || _pathPoints.empty()) {
        ResetDirection();
        return;
    }
    const engine::Vector3 position = Position();
    // At most one corner is removed per call. If it was the last, control falls through to the
    // arrival below.
    if (engine::Vector3::Distance(Flat(position), Flat(_pathPoints.front())) < stoppingDistance)
        _pathPoints.erase(_pathPoints.begin());
    if (!_pathPoints.empty()) {
        // Height is removed after normalising, so a corner 3 across and 4 up gives a direction of
        // length 0.6, not 1.
        const engine::Vector3 v = NormalizedOrZero(_pathPoints.front() - position);
        if (BaseInputsData* record = _inputs()) {
            record->set_direction(engine::Vector3(v.x, 0, v.z));
            record->set_touchDown(true);
        }
        return;
    }
    // The record is cleared before the event, so inputs written by a listener are not wiped
    // afterwards.
    ResetDirection();
    DestinationReached();
}

void NavMeshInputs::ResetDirection() {
    if (BaseInputsData* record = _inputs()) {
        record->set_direction(engine::Vector3::zero());
        record->set_touchDown(false);
    }
}

bool NavMeshInputs::SetDestination(PositionDelegate source) {
    if (!source) return false;
    _positionDelegate = std::move(source);
    // The source is read once right away, so one that has already failed is refused here rather
    // than at the next refresh.
    const std::optional<engine::Vector3> p = _positionDelegate();
    if (!p) {
        _positionDelegate = nullptr;
        return false;
    }
    return SetControllerDestination(*p);
}

bool NavMeshInputs::SetDestination(engine::GameObject* object) {
    // Asking again for the object already being followed keeps the running request and its refresh
    // timing.
    if (object && target.Get() == object && _positionDelegate) return true;
    _positionDelegate = nullptr;
    target = object;
    if (!object) return false;
    // The lambda holds a Ref instead of the raw pointer, so a destroyed object yields no value and
    // OnFrame ends the reach.
    engine::Ref<engine::GameObject> ref(object);
    return SetDestination(PositionDelegate([ref]() -> std::optional<engine::Vector3> {
        if (engine::GameObject* o = ref.Get()) return o->transform()->position();
        return std::nullopt;
    }));
}

bool NavMeshInputs::SetDestination(engine::Transform* transform) {
    if (transform && target.Get() == transform->gameObject() && _positionDelegate) return true;
    _positionDelegate = nullptr;
    if (!transform) return false;
    target = transform->gameObject();
    engine::Ref<engine::Transform> ref(transform);
    return SetDestination(PositionDelegate([ref]() -> std::optional<engine::Vector3> {
        if (engine::Transform* t = ref.Get()) return t->position();
        return std::nullopt;
    }));
}

bool NavMeshInputs::SetDestination(engine::Vector3 position) {
    // Without this the next refresh would read the old source and replace the fixed point.
    _positionDelegate = nullptr;
    target.Reset();
    return SetControllerDestination(position);
}

// Returns true when a reach is under way. False means either a failed request or a character that
// is already there, so callers cannot tell the two apart by the result alone.
bool NavMeshInputs::SetControllerDestination(engine::Vector3 p) {
    engine::NavMeshHit hit;
    // When no mesh lies within sampleMaxDistance, the point is used as given.
    if (engine::NavMesh::SamplePosition(p, hit, sampleMaxDistance, engine::NavMesh::AllAreas)) p = hit.position;
    const engine::Vector3 position = Position();
    if (engine::Vector3::Distance(position, p) < stoppingDistance) {
        DestinationReached();
        return false;
    }
    // Replanning is skipped only if neither the destination nor the character has moved since the
    // last request; the squared limit 1e-10 is a distance of 1e-5.
    if ((p - _destination).sqrMagnitude() < 1e-10f && isReaching && (position - _origin).sqrMagnitude() < 1e-10f)
        return true;
    _origin = position;
    _destination = targetPosition = p;
    if (engine::NavMeshAgent* agent = _navMeshAgent.Get()) {
        if (!agent->SetDestination(p)) return FailRequest();
    } else {
        _path = engine::NavMeshPath();
        _hasPath = true;
        if (std::isinf(p.x) && p.x > 0) {
            engine::Log::Warning("Wrong infinity destination!", this);
            return FailRequest();
        }
        engine::Vector3 start = position;
        // The start is snapped as well, so that the search begins on the mesh when the character
        // stands slightly off it.
        if (engine::NavMesh::SamplePosition(position, hit, sampleMaxDistance, engine::NavMesh::AllAreas))
            start = hit.position;
        if (!engine::NavMesh::CalculatePath(start, p, engine::NavMesh::AllAreas, _path)) return FailRequest();
        _pathPoints = _path.corners;
    }
    _pathFailed = false;
    isReaching = true;
    return true;
}

bool NavMeshInputs::FailRequest() {
    // The old corners would keep steering toward the previous destination.
    _pathFailed = true;
    _pathPoints.clear();
    _path = engine::NavMeshPath();
    if (engine::NavMeshAgent* agent = _navMeshAgent.Get()) agent->ResetPath();
    // An idle character's record is left alone; only a running reach has steering to undo.
    if (isReaching) {
        isReaching = false;
        ResetDirection();
    }
    return false;
}

// Ends the reach without raising the arrival event. With an agent the record is not touched, since
// this class does not steer it in that mode.
void NavMeshInputs::Stop() {
    if (!isReaching) return;
    _positionDelegate = nullptr;
    isReaching = false;
    if (engine::NavMeshAgent* agent = _navMeshAgent.Get()) {
        agent->ResetPath();
    } else {
        _path = engine::NavMeshPath();
        _pathPoints.clear();
        ResetDirection();
    }
}

float NavMeshInputs::GetPathDistance() const {
    // Tested first because _hasPath stays true after a failed plan, and its emptied corners would
    // add up to 0.
    if (_pathFailed) return std::numeric_limits<float>::infinity();
    if (engine::NavMeshAgent* agent = _navMeshAgent.Get())
        return agent->hasPath() ? CornersLength(agent->path().corners) : 0.0f;
    return _hasPath ? CornersLength(_path.corners) : 0.0f;
}

void NavMeshInputs::DestinationReached() {
    if (!isReaching) return;
    // The flag falls before the event, so a listener may start a new reach and have it stay set.
    isReaching = false;
    OnDestinationReached.Invoke();
}

bool NavMeshInputs::IsOnNavMesh() const {
    engine::NavMeshHit hit;
    const engine::Vector3 position = Position();
    // The sample is taken at height 0, so sampleMaxDistance is measured from that plane and not
    // from the character's own height.
    return engine::NavMesh::SamplePosition(engine::Vector3(position.x, 0, position.z), hit, sampleMaxDistance,
                                           engine::NavMesh::AllAreas);
}

engine::Vector3 NavMeshInputs::Position() const {
    return gameObject() ? gameObject()->transform()->position() : engine::Vector3::zero();
}

}  // namespace game

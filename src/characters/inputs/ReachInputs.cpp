/*
 * Sends a character straight at a position, with no path planning. The SetDestination forms all
 * store one callable, which OnFrame reads and passes to SetDirection. Arrival, a lost source and
 * Stop end in ResetDirection, which drops the source and zeroes the record, so the following
 * frames do nothing until a new destination is set.
 */
#include "characters/inputs/ReachInputs.h"

#include "characters/inputs/BaseInputsData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void ReachInputs::OnFrame() {
    if (!_positionDelegate) return;
    const std::optional<engine::Vector3> p = _positionDelegate();
    if (p) {
        SetDirection(*p);
        return;
    }
    // The event is raised only if a reach was running, so a source that fails on its very first
    // read ends silently.
    DestinationReached();
    ResetDirection();
}

void ReachInputs::SetDirection(engine::Vector3 p) {
    const engine::Vector3 position = gameObject()->transform()->position();
    if (engine::Vector3::Distance(position, p) < stoppingDistance) {
        // A reach that begins already there has arrived too: without its notice a soldier sent
        // into a captain it stands against would wait for good.
        isReaching = true;
        DestinationReached();
        ResetDirection();
        return;
    }
    isReaching = true;
    if (BaseInputsData* record = _inputs()) {
        const engine::Vector3 v = p - position;
        const float length = v.magnitude();
        // The guard matters when stoppingDistance is 0: a character exactly on the point passes
        // the arrival test above with length 0. Height stays in the direction.
        record->set_direction(length > 1e-5f ? v / length : engine::Vector3::zero());
        record->set_touchDown(true);
    }
}

void ReachInputs::ResetDirection() {
    isReaching = false;
    if (BaseInputsData* record = _inputs()) {
        record->set_direction(engine::Vector3::zero());
        record->set_touchDown(false);
    }
    _positionDelegate = nullptr;
}

void ReachInputs::SetDestination(PositionDelegate source) {
    // An empty source is ignored and the current one stays in force.
    if (source) _positionDelegate = std::move(source);
}

void ReachInputs::SetDestination(engine::GameObject* object) {
    // Holding a Ref lets the source report a destroyed object as no value, which OnFrame treats as
    // the end of the reach.
    engine::Ref<engine::GameObject> ref(object);
    _positionDelegate = [ref]() -> std::optional<engine::Vector3> {
        if (engine::GameObject* o = ref.Get()) return o->transform()->position();
        return std::nullopt;
    };
}

void ReachInputs::SetDestination(engine::Transform* transform) {
    engine::Ref<engine::Transform> ref(transform);
    _positionDelegate = [ref]() -> std::optional<engine::Vector3> {
        if (engine::Transform* t = ref.Get()) return t->position();
        return std::nullopt;
    };
}

void ReachInputs::SetDestination(engine::Vector3 position) {
    // A fixed point cannot fail, so this reach lasts until arrival, Stop or another destination.
    _positionDelegate = [position]() -> std::optional<engine::Vector3> { return position; };
}

engine::Vector3 ReachInputs::GetDestination() {
    if (!_positionDelegate) return engine::Vector3::zero();
    if (const std::optional<engine::Vector3> p = _positionDelegate()) return *p;
    _positionDelegate = nullptr;
    return engine::Vector3::zero();
}

void ReachInputs::DestinationReached() {
    if (!isReaching) return;
    // Cleared before the event, so a nested call returns at the guard instead of notifying twice.
    isReaching = false;
    OnDestinationReached.Invoke();
}

}  // namespace game

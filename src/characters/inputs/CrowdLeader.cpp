/*
 * Drives a list of followers through its front entry. Touch events and a step counter both end in
 * Compute, which discards dead front entries and hands the work to the follower now in front.
 * OnCreate keeps the subscription tokens that OnDestroyed needs to detach from the same
 * controller.
 */
#include "characters/inputs/CrowdLeader.h"

#include "characters/BaseCharacterController.h"
#include "characters/inputs/CrowdInputs.h"
#include "debug/TavikDebug.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

CrowdLeader::CrowdLeader() : Crowd(std::make_shared<CrowdList>()) {}

// A copied leader starts with its own empty list: the crowd belongs to the original.
CrowdLeader::CrowdLeader(const CrowdLeader& other)
    : TavikBehavior(other),
      refreshTickRate(other.refreshTickRate),
      debugCircle(other.debugCircle),
      Crowd(std::make_shared<CrowdList>()) {}

void CrowdLeader::OnCreate() {
    // Starting at the full rate makes the first step with a crowd recompute at once: with a rate
    // of 10 the counter becomes 11, passes the test and restarts at 0.
    _refreshTicks = refreshTickRate;
    _characterController = GetComponent<BaseCharacterController>();
    if (BaseCharacterController* controller = _characterController.Get()) {
        _beganToken = controller->Inputs.OnTouchBegan.Subscribe(this, [this] { Compute(); });
        _endedToken = controller->Inputs.OnTouchEnded.Subscribe(this, [this] { Compute(); });
    }
}

void CrowdLeader::OnDestroyed() {
    if (BaseCharacterController* controller = _characterController.Get()) {
        controller->Inputs.OnTouchBegan.Unsubscribe(_beganToken);
        controller->Inputs.OnTouchEnded.Unsubscribe(_endedToken);
        CrowdInputs::RemoveCrowd(controller);
    }
}

void CrowdLeader::OnPhysicsStep() {
    DropDeadFront();
    // Steps without followers leave the counter alone, so they do not count toward the next
    // refresh.
    if (!Crowd || Crowd->empty()) return;
    CrowdInputs* first = Crowd->front().Get();
    if (debugCircle && first && gameObject()) {
        const engine::Vector3 lift = engine::Vector3::up() * 0.05f;
        TavikDebug::DrawCircle(first->circleCenter + lift, first->circleRadius, 30, engine::Color(1, 0, 0, 1),
                               TavikDebug::PlaneAxis::XZ, 0);
        TavikDebug::DrawCircle(transform()->position() + lift, first->circleRadius * 2, 30,
                               engine::Color(1, 0.92156863f, 0.015686275f, 1), TavikDebug::PlaneAxis::XZ, 0);
    }
    if (first) first->SetRotation();
    if (++_refreshTicks >= refreshTickRate) {
        _refreshTicks = 0;
        Compute();
    }
}

void CrowdLeader::Compute() {
    DropDeadFront();
    if (!Crowd || Crowd->empty()) return;
    if (CrowdInputs* first = Crowd->front().Get()) first->Compute();
}

// Only the front is cleared. A dead entry further back stays in the list until the ones before it
// are gone.
void CrowdLeader::DropDeadFront() {
    // The first follower computes for all: a dead one there would stop the whole crowd.
    while (Crowd && !Crowd->empty() && !Crowd->front()) Crowd->erase(Crowd->begin());
}

}  // namespace game

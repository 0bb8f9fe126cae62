/*
 * Finds the followers belonging to an entering collider and passes each of them the trigger's
 * spline.
 */
#include "util/splines/SplineTrigger.h"

#include "util/splines/ISpline.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

namespace game {

void SplineTrigger::OnOverlapEnter(engine::Collider* other) {
    if (!other || !spline) return;
    std::vector<ISpline*> followers;
    if (engine::Rigidbody* body = other->attachedRigidbody())
        followers = body->gameObject()->GetComponentsInChildren<ISpline>();
    else
        followers = other->gameObject()->GetComponentsInParent<ISpline>();
    // Held by handle: a follower's SetSpline may destroy the spline or another follower.
    const engine::Ref<Spline> handedSpline = spline;
    // ISpline is not an engine object, so the handles hold each follower's Component side, and a
    // second dynamic_cast leads back to the interface. Both handles are tested before each call
    // because the previous SetSpline may have emptied either one.
    std::vector<engine::Ref<engine::Component>> handles;
    for (ISpline* follower : followers) handles.emplace_back(dynamic_cast<engine::Component*>(follower));
    for (const auto& handle : handles) {
        if (!handle || !handedSpline) continue;
        if (auto* follower = dynamic_cast<ISpline*>(handle.Get())) follower->SetSpline(handedSpline.Get());
    }
}

}  // namespace game

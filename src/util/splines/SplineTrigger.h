#pragma once

#include "util/splines/Spline.h"

#include "core/TavikBehavior.h"

namespace game {

// A trigger volume that hands its spline to the path followers (ISpline) entering it: those on
// the entering collider's object and its parents, or, for a collider with a rigid body, those
// on the body's object and its children.
class SplineTrigger : public TavikBehavior {
public:
    SplineTrigger() = default;
    SplineTrigger(const SplineTrigger& other) = default;

    engine::Ref<Spline> spline;

    void OnOverlapEnter(engine::Collider* other) override;
};

}  // namespace game

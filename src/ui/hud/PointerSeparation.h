#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Keeps the shown pointers under its object from lying over one another: after the pointers
// have followed their targets for the frame, overlapping pairs are pushed apart along the axis
// they overlap least on, and kept inside this object's rectangle.
class PointerSeparation : public engine::Behaviour {
public:
    PointerSeparation() = default;
    PointerSeparation(const PointerSeparation&) = default;

    // Screen pixels left between two pointers.
    float gap = 4;

    // After the pointers' own late moment.
    int ExecutionOrder() const override { return 10; }
    void OnLateFrame() override;
};

}  // namespace game

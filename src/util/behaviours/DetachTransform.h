#pragma once

#include "core/TavikBehavior.h"

namespace game {

// Before its first frame, moves its object to the scene root, keeping the world pose.
class DetachTransform : public TavikBehavior {
public:
    DetachTransform() = default;
    DetachTransform(const DetachTransform& other) = default;

    void OnFirstFrame() override;
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

// Holds a scale after every frame's updates, compensating the direct parent's local scale: the
// authored `scale`, or the local scale taken at creation. A frame in which the compensation is
// not finite (a parent scale of 0) leaves the scale as it is.
class StaticScale : public engine::Behaviour {
public:
    StaticScale() = default;
    StaticScale(const StaticScale& other) = default;

    bool executeInEditMode = false;
    bool overrideScale = false;
    engine::Vector3 scale;

    void OnCreate() override;
    void OnLateFrame() override;

private:
    engine::Vector3 _scale;
};

}  // namespace game

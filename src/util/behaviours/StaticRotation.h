#pragma once

#include "core/TavikBehavior.h"

#include "engine/math/Vector3.h"

namespace game {

// Holds a world rotation after every frame's updates: the authored `rotation`, or the one taken
// at creation, when the object was turned to look along the scene's main camera.
class StaticRotation : public TavikBehavior {
public:
    StaticRotation() = default;
    StaticRotation(const StaticRotation& other) = default;

    bool executeInEditMode = false;
    bool overrideRotation = false;
    // World Euler angles, degrees.
    engine::Vector3 rotation;

    // Without a main camera the object keeps its rotation.
    void OnCreate() override;
    void OnLateFrame() override;

    engine::Vector3 heldRotation() const { return _rotation; }

private:
    engine::Vector3 _rotation;
};

}  // namespace game

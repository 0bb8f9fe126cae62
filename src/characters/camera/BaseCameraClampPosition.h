#pragma once

#include "characters/camera/BaseCameraComponent.h"

namespace game {

// Limits the follow position to a box centred on the world origin and turned with the camera's
// heading; does nothing by itself.
class BaseCameraClampPosition : public BaseCameraComponent {
public:
    enum class Axis : int { X = 0, Y = 1, Z = 2 };

    BaseCameraClampPosition() = default;
    BaseCameraClampPosition(const BaseCameraClampPosition& other) = default;

    bool xClamp = false;
    bool xMirror = true;
    float xMin = 0;
    float xMax = 0;
    bool yClamp = false;
    bool yMirror = true;
    float yMin = 0;
    float yMax = 0;
    bool zClamp = false;
    bool zMirror = true;
    float zMin = 0;
    float zMax = 0;

    virtual void Refresh();
    virtual engine::Vector3 GetClampedPosition(engine::Vector3 position);
    virtual engine::Vector3 Clamp(engine::Vector3 position, Axis axis, float min, float max);
    virtual float GetPosition(engine::Vector3 position, Axis axis);
    virtual engine::Vector3 SetPosition(engine::Vector3 position, Axis axis, float value);
};

}  // namespace game

#pragma once

#include "characters/BaseAbility.h"

namespace game {

// Keeps the character's position, expressed in its own axes, inside per-axis limits by moving
// its transform directly.
class BaseClampPositionAbility : public BaseAbility {
public:
    enum class Axis : int { X = 0, Y = 1, Z = 2 };

    BaseClampPositionAbility() = default;
    BaseClampPositionAbility(const BaseClampPositionAbility& other) = default;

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

    bool CanExecute() override { return enabled(); }
    virtual void Refresh();
    void OnFrame() override;
    virtual void Clamp(Axis axis, float min, float max);
    virtual float GetPosition(Axis axis);
    virtual void SetPosition(Axis axis, float value);
};

}  // namespace game

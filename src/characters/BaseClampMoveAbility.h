#pragma once

#include "characters/BaseAbility.h"

#include "engine/core/Ref.h"

namespace game {

class BaseMoveAbility;

// Keeps the character inside a range of its own X and Z axes by locking the move ability's
// directions while it is beyond a limit.
class BaseClampMoveAbility : public BaseAbility {
public:
    enum class Axis : int { X = 0, Y = 1, Z = 2 };

    BaseClampMoveAbility() = default;
    BaseClampMoveAbility(const BaseClampMoveAbility& other) = default;

    bool xClamp = false;
    bool xMirror = true;
    float xMin = 0;
    float xMax = 0;
    bool zClamp = false;
    bool zMirror = true;
    float zMin = 0;
    float zMax = 0;

    void OnCreate() override;
    bool CanExecute() override { return enabled(); }
    virtual void Refresh();
    void OnFrame() override;
    // The controller's position along one of its own axes.
    virtual float GetPosition(Axis axis);

protected:
    engine::Ref<BaseMoveAbility> _moveAbility;
};

}  // namespace game

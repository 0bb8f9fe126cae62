#pragma once

#include "characters/BaseAbility.h"

#include "engine/core/Ref.h"

namespace game {

class BaseEndingTrigger;
class TavikFloat;

// Measures how far the character has come through a runner level, along the level spline or
// toward the nearest finish trigger, and raises (never lowers) a float variable with it.
class BaseProgressionAbility : public BaseAbility {
public:
    enum class AxisType : int { X = 0, Y = 1, Z = 2 };

    BaseProgressionAbility() = default;
    BaseProgressionAbility(const BaseProgressionAbility& other) = default;
    ~BaseProgressionAbility() override = default;

    // The value computed in the last frame: 0 at the start, 1 at the finish.
    float levelProgression = 0;
    engine::Ref<TavikFloat> progression;

    void OnCreate() override;
    virtual void OnLevelStart();
    void OnFrame() override;
    virtual void SetProgression();

    BaseEndingTrigger* endingTrigger() const { return _endingTrigger.Get(); }
    AxisType axisType() const { return _axisType; }
    float initialPosition() const { return _initialPosition; }

protected:
    // The controller's coordinate along the measuring axis.
    float AxisCoordinate(engine::Vector3 position) const;

    engine::Ref<BaseEndingTrigger> _endingTrigger;
    float _initialPosition = 0;
    AxisType _axisType = AxisType::X;
};

}  // namespace game

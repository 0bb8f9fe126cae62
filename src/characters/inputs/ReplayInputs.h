#pragma once

#include "characters/AxisBoolean.h"
#include "characters/inputs/BaseInputs.h"
#include "characters/inputs/RecordObject.h"

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

#include <deque>
#include <vector>

namespace engine {
class Rigidbody;
}

namespace game {

// Feeds a recorded track into the character's input record as the level time reaches each
// sample (at most one sample a frame), and can put the character on the recorded trajectory.
class ReplayInputs : public BaseInputs {
public:
    ReplayInputs() = default;
    ReplayInputs(const ReplayInputs& other) = default;
    ~ReplayInputs() override = default;

    engine::Ref<RecordObject> recordObject;
    // Replaces recordObject at creation by a random entry of records.
    bool pickRandomRecord = false;
    std::vector<engine::Ref<RecordObject>> records;
    bool syncPosition = true;
    bool syncRotation = true;
    bool syncVelocity = true;
    // Position axes taken from the track.
    AxisBoolean syncAxis{true, true, true};
    // Select the axes in the character's local frame instead of the world's.
    bool syncRelative = true;

    void OnCreate() override;
    void OnFrame() override;
    virtual void SetInputs(const RecordObject::RecordData& sample);
    virtual void SetCurves();
    // Places the character on the track at the current level time (designer-wired calls).
    virtual void Sync();
    virtual void SyncTransform(float time);

    engine::Rigidbody* _rigidbody() const;
    // The working queue: only shrinks after creation.
    const std::deque<RecordObject::RecordData>& queue() const { return _data; }
    const RecordObject::RecordData& currentData() const { return _currentData; }

protected:
    float LevelTime() const;

    std::deque<RecordObject::RecordData> _data;
    RecordObject::RecordData _currentData;
    engine::AnimationCurve _xPositionCurve, _yPositionCurve, _zPositionCurve;
    engine::AnimationCurve _xRotationCurve, _yRotationCurve, _zRotationCurve, _wRotationCurve;
    engine::AnimationCurve _xVelocityCurve, _yVelocityCurve, _zVelocityCurve;
};

}  // namespace game

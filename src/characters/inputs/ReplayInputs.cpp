/*
 * Plays a recorded track back by two routes. OnCreate copies the track into a queue, adds a sample
 * at each end and builds curves from the result. OnFrame then consumes the queue for touch and
 * direction, while SyncTransform reads the curves to place the character at a given time. The
 * curves must be built before playback starts to shrink the queue.
 */
#include "characters/inputs/ReplayInputs.h"

#include "battle/units/CharacterController.h"
#include "core/GameData.h"
#include "core/TavikFloat.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <limits>

namespace game {

engine::Rigidbody* ReplayInputs::_rigidbody() const {
    CharacterController* controller = characterController();
    return controller ? controller->rigidbody() : nullptr;
}

float ReplayInputs::LevelTime() const {
    GameData* data = gameData();
    return data && data->levelDuration ? data->levelDuration->value() : 0.0f;
}

void ReplayInputs::OnCreate() {
    BaseInputs::OnCreate();
    if (pickRandomRecord) {
        // Leaving here keeps the queue empty, which makes OnFrame do nothing.
        if (records.empty()) return;
        recordObject = records[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(records.size())))];
    }
    RecordObject* track = recordObject.Get();
    if (!track) return;
    // The samples are copied because playback removes them, while the track itself is shared.
    _data.assign(track->data.begin(), track->data.end());

    // The opening sample has time 0 and the character's own placement, with no touch, direction or
    // velocity.
    RecordObject::RecordData opening;
    opening.position = transform()->position();
    opening.rotation = transform()->rotation();
    _data.push_front(opening);
    // The closing sample is all defaults. Its time of 0 is already due when it reaches the front,
    // so touch and direction are released on the frame after the last recorded sample.
    _data.push_back(RecordObject::RecordData());

    SetCurves();
    // The two added samples are always present, so a size above 2 means index 1 is the first
    // recorded one.
    SyncTransform(_data.size() > 2 ? _data[1].time : 0.0f);
}

void ReplayInputs::OnFrame() {
    if (!recordObject || _data.empty()) return;
    // Set before the time test, so currentData shows the upcoming sample while it is still
    // waiting.
    _currentData = _data.front();
    if (LevelTime() < _currentData.time) return;
    SetInputs(_currentData);
    // The sample is spent even when SetInputs found no record to write to.
    _data.pop_front();
}

void ReplayInputs::SetInputs(const RecordObject::RecordData& sample) {
    BaseInputsData* record = _inputs();
    if (!record) return;
    record->set_touchDown(sample.touchDown);
    record->set_direction(sample.direction);
}

// Gives each component its own curve over the sample time. Rotation parts are therefore
// interpolated separately, and SyncTransform has to normalise them.
void ReplayInputs::SetCurves() {
    for (const RecordObject::RecordData& sample : _data) {
        const float t = sample.time;
        _xPositionCurve.AddKey(t, sample.position.x);
        _yPositionCurve.AddKey(t, sample.position.y);
        _zPositionCurve.AddKey(t, sample.position.z);
        _xRotationCurve.AddKey(t, sample.rotation.x);
        _yRotationCurve.AddKey(t, sample.rotation.y);
        _zRotationCurve.AddKey(t, sample.rotation.z);
        _wRotationCurve.AddKey(t, sample.rotation.w);
        _xVelocityCurve.AddKey(t, sample.velocity.x);
        _yVelocityCurve.AddKey(t, sample.velocity.y);
        _zVelocityCurve.AddKey(t, sample.velocity.z);
    }
}

void ReplayInputs::Sync() {
    SyncTransform(LevelTime());
}

void ReplayInputs::SyncTransform(float time) {
    engine::Vector3 p(_xPositionCurve.Evaluate(time), _yPositionCurve.Evaluate(time), _zPositionCurve.Evaluate(time));
    engine::Quaternion q(_xRotationCurve.Evaluate(time), _yRotationCurve.Evaluate(time), _zRotationCurve.Evaluate(time),
                         _wRotationCurve.Evaluate(time));
    const engine::Vector3 v(_xVelocityCurve.Evaluate(time), _yVelocityCurve.Evaluate(time),
                            _zVelocityCurve.Evaluate(time));
    engine::Rigidbody* body = _rigidbody();
    engine::Transform* source = transform();

    if (syncRelative) {
        engine::Vector3 local = source->InverseTransformPoint(p);
        // The character's own origin is 0 in its local frame, so zeroing an axis keeps its present
        // place along it: with x off, a local target of (2, 0, 5) becomes (0, 0, 5).
        if (!syncAxis.x) local.x = 0;
        if (!syncAxis.y) local.y = 0;
        if (!syncAxis.z) local.z = 0;
        p = source->TransformPoint(local);
    } else {
        const engine::Vector3 current = body ? body->position() : source->position();
        if (!syncAxis.x) p.x = current.x;
        if (!syncAxis.y) p.y = current.y;
        if (!syncAxis.z) p.z = current.z;
    }

    // Separate curves can give a quaternion that is not of unit length: (0, 0, 0.5, 0.5) has
    // length 0.707 and becomes (0, 0, 0.707, 0.707). A zero length cannot be divided by and turns
    // into the identity.
    const float g = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (g < std::numeric_limits<float>::denorm_min())
        q = engine::Quaternion::identity();
    else
        q = engine::Quaternion(q.x / g, q.y / g, q.z / g, q.w / g);

    // With a body, placement goes through physics and the transform is not written here. Velocity
    // applies only on this branch.
    if (body) {
        if (syncPosition) body->set_position(p);
        if (syncRotation) body->set_rotation(q);
        if (syncVelocity) body->set_velocity(v);
        return;
    }
    CharacterController* controller = characterController();
    engine::Transform* placed = controller ? controller->transform() : source;
    if (syncPosition) placed->set_position(p);
    if (syncRotation) placed->set_rotation(q);
}

}  // namespace game

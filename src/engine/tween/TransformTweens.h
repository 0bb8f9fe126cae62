#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Transform;

// Transform shortcuts. Each tween has the transform as target (Tweens::Kill(transform) reaches
// it) and ends quietly when the transform is destroyed. `snapping` rounds to whole units.
namespace TweenShortcuts {

Tween Move(Transform* transform, Vector3 end, float duration, bool snapping = false);
Tween MoveX(Transform* transform, float end, float duration, bool snapping = false);
Tween MoveY(Transform* transform, float end, float duration, bool snapping = false);
Tween MoveZ(Transform* transform, float end, float duration, bool snapping = false);
Tween LocalMove(Transform* transform, Vector3 end, float duration, bool snapping = false);
Tween LocalMoveX(Transform* transform, float end, float duration, bool snapping = false);
Tween LocalMoveY(Transform* transform, float end, float duration, bool snapping = false);
Tween LocalMoveZ(Transform* transform, float end, float duration, bool snapping = false);

// World and local rotation to Euler angles in degrees.
Tween Rotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
// Turns the forward axis towards a world point (the end rotation is fixed when the tween is made).
Tween LookAt(Transform* transform, Vector3 towards, float duration, Vector3 up = Vector3::up());

// Local scale.
Tween Scale(Transform* transform, Vector3 end, float duration);
Tween Scale(Transform* transform, float end, float duration);
Tween ScaleX(Transform* transform, float end, float duration);
Tween ScaleY(Transform* transform, float end, float duration);
Tween ScaleZ(Transform* transform, float end, float duration);

// Punches (local position, local Euler angles, local scale) return to the start value.
Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                    bool snapping = false);
Tween PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Shakes (local position, local Euler angles, local scale) return to the start value.
Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool snapping = false, bool fadeOut = true);
Tween ShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                    bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform* transform, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

}  // namespace TweenShortcuts
}  // namespace engine

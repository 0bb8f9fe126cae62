/*
 * Builds tweens that move, rotate, scale, punch or shake a Transform. The public functions mostly
 * choose a space, an axis or a channel and leave the rest to a few shared helpers. Those helpers
 * supply a getter and a setter for the value and pass them to the factories in Tweens. The
 * hand-written getters and setters hold a Ref and ask it for the Transform on each call, so a
 * tween can outlast its Transform.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine::TweenShortcuts {
namespace {

// Works on its own copy of the vector, so the caller's value stays unchanged; axis is 0, 1 or 2
// for x, y or z.
Vector3 WithAxis(Vector3 v, int axis, float value) {
    v[axis] = value;
    return v;
}

// Tweens a single float and puts it back into the full position at every write. The space is fixed
// when the tween is made, and getter and setter must agree on it, or the tween would start from a
// value in the wrong space.
Tween MoveAxis(Transform* transform, int axis, float end, float duration, bool snapping, bool local) {
    Ref<Transform> ref(transform);
    Tween tween = Tweens::To<float>(
        [ref, axis, local] {
            // The Transform may be gone by now. Then 0 is read and the setter below writes
            // nothing.
            Transform* t = ref.Get();
            return t ? (local ? t->localPosition() : t->position())[axis] : 0.0f;
        },
        [ref, axis, local](float value) {
            Transform* t = ref.Get();
            if (!t) return;
            if (local)
                t->set_localPosition(WithAxis(t->localPosition(), axis, value));
            else
                t->set_position(WithAxis(t->position(), axis, value));
        },
        end, duration);
    return tween.SetTarget(transform).SetSnapping(snapping);
}

// Keeps the two other axes in the same way as MoveAxis, but the callbacks receive the Transform as
// a reference, so they need no Ref of their own.
Tween ScaleAxis(Transform* transform, int axis, float end, float duration) {
    return Tweens::ToProperty(
        transform, [axis](Transform& t) { return t.localScale()[axis]; },
        [axis](Transform& t, float value) { t.set_localScale(WithAxis(t.localScale(), axis, value)); }, end, duration);
}

// Reads and writes quaternions while the end is given in Euler angles. The angles go to
// Tweens::Rotation together with the mode, so the end isn't reduced to a quaternion here, which
// couldn't tell 360 degrees from 0.
Tween RotateWith(Transform* transform, Vector3 endEuler, float duration, RotateMode mode, bool local) {
    Ref<Transform> ref(transform);
    Tween tween = Tweens::Rotation(
        [ref, local] {
            Transform* t = ref.Get();
            return t ? (local ? t->localRotation() : t->rotation()) : Quaternion::identity();
        },
        [ref, local](Quaternion value) {
            if (Transform* t = ref.Get()) local ? t->set_localRotation(value) : t->set_rotation(value);
        },
        endEuler, duration, mode);
    return tween.SetTarget(transform);
}

// Selects which local property a punch or shake works on; none of the three is in world space.
enum class Channel { Position, Euler, Scale };

// Returns a getter that stays usable after the Transform is gone and then gives a zero vector. It
// has to be paired with a Writer of the same channel.
std::function<Vector3()> Reader(Ref<Transform> ref, Channel channel) {
    return [ref, channel] {
        Transform* t = ref.Get();
        if (!t) return Vector3::zero();
        switch (channel) {
            case Channel::Position:
                return t->localPosition();
            case Channel::Euler:
                return t->localEulerAngles();
            case Channel::Scale:
                return t->localScale();
        }
        return Vector3::zero();
    };
}

std::function<void(Vector3)> Writer(Ref<Transform> ref, Channel channel) {
    return [ref, channel](Vector3 value) {
        // Without this test a punch or shake that is still running would write through a null
        // pointer once its Transform is gone.
        Transform* t = ref.Get();
        if (!t) return;
        switch (channel) {
            case Channel::Position:
                t->set_localPosition(value);
                break;
            case Channel::Euler:
                t->set_localEulerAngles(value);
                break;
            case Channel::Scale:
                t->set_localScale(value);
                break;
        }
    };
}

// Reader and Writer get the same channel, so the punch is applied to the very property it was read
// from.
Tween PunchOf(Transform* transform, Channel channel, Vector3 punch, float duration, int vibrato, float elasticity) {
    Ref<Transform> ref(transform);
    return Tweens::Punch(Reader(ref, channel), Writer(ref, channel), punch, duration, vibrato, elasticity)
        .SetTarget(transform);
}

// Takes the strength per axis; the public overloads with a single float spread it over all three
// axes first.
Tween ShakeOf(Transform* transform, Channel channel, float duration, Vector3 strength, int vibrato, float randomness,
              bool fadeOut) {
    Ref<Transform> ref(transform);
    return Tweens::Shake(Reader(ref, channel), Writer(ref, channel), duration, strength, vibrato, randomness, fadeOut)
        .SetTarget(transform);
}

}  // namespace

// Writes all three axes at each step, so it competes with a MoveX, MoveY or MoveZ running on the
// same Transform.
Tween Move(Transform* transform, Vector3 end, float duration, bool snapping) {
    return Tweens::ToProperty(transform, &Transform::position, &Transform::set_position, end, duration)
        .SetSnapping(snapping);
}
Tween MoveX(Transform* transform, float end, float duration, bool snapping) {
    return MoveAxis(transform, 0, end, duration, snapping, false);
}
Tween MoveY(Transform* transform, float end, float duration, bool snapping) {
    return MoveAxis(transform, 1, end, duration, snapping, false);
}
Tween MoveZ(Transform* transform, float end, float duration, bool snapping) {
    return MoveAxis(transform, 2, end, duration, snapping, false);
}
// Like Move, but end is measured in the space of the parent.
Tween LocalMove(Transform* transform, Vector3 end, float duration, bool snapping) {
    return Tweens::ToProperty(transform, &Transform::localPosition, &Transform::set_localPosition, end, duration)
        .SetSnapping(snapping);
}
Tween LocalMoveX(Transform* transform, float end, float duration, bool snapping) {
    return MoveAxis(transform, 0, end, duration, snapping, true);
}
Tween LocalMoveY(Transform* transform, float end, float duration, bool snapping) {
    return MoveAxis(transform, 1, end, duration, snapping, true);
}
Tween LocalMoveZ(Transform* transform, float end, float duration, bool snapping) {
    return MoveAxis(transform, 2, end, duration, snapping, true);
}

Tween Rotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateWith(transform, endEuler, duration, mode, false);
}
Tween LocalRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateWith(transform, endEuler, duration, mode, true);
}

// The end rotation is worked out once, during this call, from the position the Transform has now.
// A Transform at (1, 0, 0) looking towards (1, 0, 5) gets the direction (0, 0, 5). If it moves
// while turning, the end is not adjusted.
Tween LookAt(Transform* transform, Vector3 towards, float duration, Vector3 up) {
    const Quaternion end =
        transform ? Quaternion::LookRotation(towards - transform->position(), up) : Quaternion::identity();
    return Tweens::ToProperty(transform, &Transform::rotation, &Transform::set_rotation, end, duration);
}

Tween Scale(Transform* transform, Vector3 end, float duration) {
    return Tweens::ToProperty(transform, &Transform::localScale, &Transform::set_localScale, end, duration);
}
// Sets the same end on each axis: 2 gives (2, 2, 2), so a scale that was uneven before ends up
// uniform.
Tween Scale(Transform* transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}
Tween ScaleX(Transform* transform, float end, float duration) {
    return ScaleAxis(transform, 0, end, duration);
}
Tween ScaleY(Transform* transform, float end, float duration) {
    return ScaleAxis(transform, 1, end, duration);
}
Tween ScaleZ(Transform* transform, float end, float duration) {
    return ScaleAxis(transform, 2, end, duration);
}

// The punch offsets the local position, so its direction follows the axes of the parent. Snapping
// is set on the finished tween because PunchOf serves channels that don't offer it.
Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping) {
    return PunchOf(transform, Channel::Position, punch, duration, vibrato, elasticity).SetSnapping(snapping);
}
// The punch is in degrees of the local Euler angles and passes through these, not through
// quaternions as Rotate does.
Tween PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchOf(transform, Channel::Euler, punch, duration, vibrato, elasticity);
}
Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchOf(transform, Channel::Scale, punch, duration, vibrato, elasticity);
}

// Two bools stand side by side here, snapping before fadeOut; swapping them in a call still
// compiles. ShakeOf takes only fadeOut.
Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    return ShakeOf(transform, Channel::Position, duration, strength, vibrato, randomness, fadeOut)
        .SetSnapping(snapping);
}
Tween ShakePosition(Transform* transform, float duration, float strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    // The Vector3 argument selects the overload above; passing the float on would call this
    // function again without end.
    return ShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping,
                         fadeOut);
}
// Has no snapping parameter, so the fifth tuning argument here is fadeOut, unlike in
// ShakePosition.
Tween ShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return ShakeOf(transform, Channel::Euler, duration, strength, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform* transform, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(transform, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeOf(transform, Channel::Scale, duration, strength, vibrato, randomness, fadeOut);
}
// One strength for all axes: 0.5 is passed on as (0.5, 0.5, 0.5).
Tween ShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(transform, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

}  // namespace engine::TweenShortcuts

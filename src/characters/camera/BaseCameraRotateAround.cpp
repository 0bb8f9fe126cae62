/*
 * Spins the root in place at a rate that climbs from 0 after ResetComponent. The tween started
 * there writes _speed, and RotateAround reads it on each executed frame; before the first reset
 * _speed is 0 and nothing turns.
 */
#include "characters/camera/BaseCameraRotateAround.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void BaseCameraRotateAround::OnCreate() {
    BaseCameraComponent::OnCreate();
    _initialRotation = Root()->rotation();
}

void BaseCameraRotateAround::ResetComponent() {
    Root()->set_rotation(_initialRotation);
    engine::Tweens::Kill(engine::TweenId(RampTweenId));
    // Tested in both callbacks, so the ramp can outlast the component.
    engine::Ref<BaseCameraRotateAround> self(this);
    engine::Tweens::To<float>(
        [self] { return self ? self->_speed : 0.0f; },
        [self](float value) {
            if (BaseCameraRotateAround* own = self.Get()) own->_speed = value;
        },
        speed, 0.5f)
        .SetId(RampTweenId)
        .SetTarget(this)
        .SetUpdate(isIndependantUpdate);
    _speed = 0;
}

void BaseCameraRotateAround::RotateAround() {
    if (!CanExecute()) return;
    const float dt = isIndependantUpdate ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // The pivot is the root's own position, so just the heading changes; _speed 1 and dt 0.02 give
    // a step of -0.6.
    Root()->RotateAround(Root()->position(), engine::Vector3::up(), -30 * _speed * dt);
}

}  // namespace game

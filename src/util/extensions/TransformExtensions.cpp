/*
 * Turns transforms toward world positions, resets their local pose and finds descendants by name.
 * LookAt is SmoothLookAt with a factor of 1, and SmoothLookAt combines a look rotation, a roll and
 * the result of DirectionOffset, so that an axis other than forward can face the target. The
 * functions that take a transform accept null and then do nothing.
 */
#include "util/extensions/TransformExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game::TavikExtensions {

engine::Quaternion DirectionOffset(Direction forward) {
    switch (forward) {
        case Direction::Forward: return engine::Quaternion::identity();
        case Direction::Back: return engine::Quaternion::Euler(0, 180, 0);
        case Direction::Up: return engine::Quaternion::Euler(90, 0, 0);
        case Direction::Down: return engine::Quaternion::Euler(-90, 0, 0);
        case Direction::Right: return engine::Quaternion::Euler(0, -90, 0);
        case Direction::Left: return engine::Quaternion::Euler(0, 90, 0);
    }
    // Reached only by a value outside the enumerators, such as a cast integer, which then counts
    // as Forward.
    return engine::Quaternion::identity();
}

engine::Transform* ResetTransform(engine::Transform* transform) {
    if (!transform) return transform;
    transform->set_localPosition(engine::Vector3::zero());
    transform->set_localRotation(engine::Quaternion::identity());
    transform->set_localScale(engine::Vector3::one());
    return transform;
}

void LookAt(engine::Transform* transform, engine::Vector3 worldPosition, Direction forward, float roll, bool onlyYAxis) {
    SmoothLookAt(transform, worldPosition, 1, forward, roll, onlyYAxis);
}

void SmoothLookAt(engine::Transform* transform, engine::Vector3 worldPosition, float lerp, Direction forward, float roll,
                  bool onlyYAxis) {
    if (!transform) return;
    const engine::Quaternion offset = DirectionOffset(forward);
    const engine::Quaternion rollRotation = engine::Quaternion::AngleAxis(roll, engine::Vector3::forward());
    engine::Vector3 d = worldPosition - transform->position();
    // Dropping the height difference leaves a level direction, so the object turns without
    // tilting.
    if (onlyYAxis) d.y = 0;
    engine::Quaternion q = rollRotation;
    // The limit is on the squared length, so it means a distance of 0.00001. Closer than that, or
    // straight above or below with onlyYAxis, there is no direction to look along and the target
    // rotation is built from the roll and offset alone.
    if (d.sqrMagnitude() >= 1e-10f) q = engine::Quaternion::LookRotation(d, engine::Vector3::up()) * rollRotation;
    // The right-hand factor acts first: the offset works in the object's own space, then the roll,
    // then the look rotation.
    const engine::Quaternion target = q * offset;
    if (lerp == 0) transform->set_rotation(target);
    else transform->set_rotation(engine::Quaternion::Slerp(transform->rotation(), target, lerp));
}

engine::Transform* FindRecursively(engine::Transform* transform, std::string_view name) {
    if (!transform) return nullptr;
    for (engine::Transform* child : transform->children()) {
        // A child is tested before its own descendants, and those before its next sibling, so a
        // deep match under the first child wins over a direct second child of the same name.
        if (child->gameObject()->name == name) return child;
        if (engine::Transform* found = FindRecursively(child, name)) return found;
    }
    return nullptr;
}

}  // namespace game::TavikExtensions

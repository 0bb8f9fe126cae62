/*
 * Holds requested moves until OnPhysicsStep writes them to the transform, so the getters give the
 * old pose until then and the last move before a step wins.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Transform.h"

namespace engine {

Vector2 Rigidbody2D::position() const {
    const Vector3 world = transform()->position();
    return {world.x, world.y};
}

float Rigidbody2D::rotation() const { return transform()->eulerAngles().z; }

void Rigidbody2D::MovePosition(Vector2 position) {
    _movePosition = position;
    _hasMovePosition = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    _moveRotation = degrees;
    _hasMoveRotation = true;
}

void Rigidbody2D::OnPhysicsStep() {
    Transform* body = transform();
    if (_hasMovePosition) {
        // Read for its z: a body at (1, 2, 5) moved to (3, 4) lands at (3, 4, 5).
        const Vector3 world = body->position();
        body->set_position({_movePosition.x, _movePosition.y, world.z});
    }
    if (_hasMoveRotation) {
        const Vector3 euler = body->eulerAngles();
        body->set_eulerAngles({euler.x, euler.y, _moveRotation});
    }
    _hasMovePosition = _hasMoveRotation = false;
}

}  // namespace engine

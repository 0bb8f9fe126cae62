#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

// A body of the XY plane. There is no 2D physics world: the body is kinematic, placed by its
// moves, which take effect at the next physics step (as a 3D body's do); z and the other axes of
// rotation stay as they are.
class Rigidbody2D : public Behaviour {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other) = default;

    // The object's world position (x, y) and its rotation about z, in degrees.
    Vector2 position() const;
    float rotation() const;
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

protected:
    void OnPhysicsStep() override;

private:
    Vector2 _movePosition;
    float _moveRotation = 0;
    bool _hasMovePosition = false;
    bool _hasMoveRotation = false;
};

}  // namespace engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct BodyProxy;

enum class ForceMode {
    Force,           // mass-dependent, over the step
    Acceleration,    // mass-independent, over the step
    Impulse,         // mass-dependent, at once
    VelocityChange,  // mass-independent, at once
};

enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & static_cast<int>(RigidbodyConstraints::FreezeAll));
}
constexpr RigidbodyConstraints& operator|=(RigidbodyConstraints& a, RigidbodyConstraints b) { return a = a | b; }
constexpr RigidbodyConstraints& operator&=(RigidbodyConstraints& a, RigidbodyConstraints b) { return a = a & b; }
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) { return (set & flag) == flag; }

// Stored for the ragdoll's save and restore; poses are written to transforms once per step.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// A simulated body. Forces added at any time act in the next physics step (in the same step
// when added from OnPhysicsStep): they are summed into one velocity change applied just before
// the world steps, so an acceleration of (target − v) / step reaches the target exactly.
// A moved transform teleports the body before the next step or query. Dynamic bodies sleep
// only when Sleep is called.
class Rigidbody : public Behaviour {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    Vector3 position() const;
    void set_position(Vector3 value);
    Quaternion rotation() const;
    void set_rotation(Quaternion value);
    Vector3 velocity() const;
    void set_velocity(Vector3 value);
    // Radians per second, world axes.
    Vector3 angularVelocity() const;
    void set_angularVelocity(Vector3 value);
    float maxAngularVelocity() const { return _maxAngularVelocity; }
    void set_maxAngularVelocity(float value);

    float mass() const { return _mass; }
    void set_mass(float value);
    float drag() const { return _drag; }
    void set_drag(float value);
    float angularDrag() const { return _angularDrag; }
    void set_angularDrag(float value);
    bool useGravity() const { return _useGravity; }
    void set_useGravity(bool value);
    bool isKinematic() const { return _isKinematic; }
    void set_isKinematic(bool value);
    bool detectCollisions() const { return _detectCollisions; }
    void set_detectCollisions(bool value);
    RigidbodyConstraints constraints() const { return _constraints; }
    void set_constraints(RigidbodyConstraints value);
    void set_freezeRotation(bool value);
    RigidbodyInterpolation interpolation() const { return _interpolation; }
    void set_interpolation(RigidbodyInterpolation value) { _interpolation = value; }
    CollisionDetectionMode collisionDetectionMode() const { return _collisionDetection; }
    void set_collisionDetectionMode(CollisionDetectionMode value);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Kinematic bodies move there during the next step (pushing what they meet); dynamic ones
    // are placed there before it.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    BodyProxy* _proxy = nullptr;  // owned by the physics world while enabled
    Vector3 _velocity;            // kept while no Bullet body exists
    Vector3 _angularVelocity;
    Vector3 _pendingLinear;  // velocity change summed from forces until the next step
    Vector3 _pendingAngularImpulse;
    Vector3 _pendingAngularVelocity;
    bool _hasMovePosition = false;
    bool _hasMoveRotation = false;
    Vector3 _movePosition;
    Quaternion _moveRotation;
    float _maxAngularVelocity = 7;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _detectCollisions = true;
    bool _sleepRequested = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode _collisionDetection = CollisionDetectionMode::Discrete;
};

}  // namespace engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"

#include <cstdint>
#include <memory>

namespace engine {

class Mesh;
class Rigidbody;
struct ColliderProxy;

enum class ColliderShapeType { Sphere, Box, Capsule, Mesh };

// A collider's shape in its object's local space, before the transform's scale.
struct ColliderShape {
    ColliderShapeType type = ColliderShapeType::Sphere;
    Vector3 center;
    float radius = 0.5f;
    float height = 2;
    int direction = 1;  // capsule axis: 0 X, 1 Y, 2 Z
    Vector3 size = Vector3::one();
    const Mesh* mesh = nullptr;
    int meshId = 0;  // instance id: a new mesh at a reused address still rebuilds
    uint64_t meshVersion = 0;
    uint64_t meshStamp = 0;  // bumped by MeshCollider::SetMesh to force a rebuild

    bool operator==(const ColliderShape&) const = default;
};

// A public field of a collider that counts its writes, so a query's sync can tell that no
// collider changed without reading every one of them. Read it as a T; write it whole.
class ColliderFieldWrites {
public:
    static uint64_t count() { return s_count; }

protected:
    inline static uint64_t s_count = 0;
};

template <class T>
class ColliderField : ColliderFieldWrites {
public:
    ColliderField() = default;
    ColliderField(const T& value) : _value(value) {}
    ColliderField(const ColliderField&) = default;  // a copy is a new collider, added anew
    ColliderField& operator=(const ColliderField& other) { return *this = other._value; }
    ColliderField& operator=(const T& value) {
        _value = value;
        ++s_count;
        return *this;
    }
    operator const T&() const { return _value; }
    const T& value() const { return _value; }

private:
    T _value{};
};

// Base of the colliders. A collider belongs to the nearest enabled Rigidbody on its object or
// its ancestors; with none it is static. Several colliders of one body form one compound.
// The public fields (here and in the subclasses) are read at every physics step and before every
// query, so changing them takes effect from then on; the shape fields and `isTrigger` are
// ColliderFields, written whole. Enabling, disabling and destroying add and
// remove the collider at once; disabling raises the exit notices of what it touched.
class Collider : public Behaviour {
public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    // A trigger reports overlaps (OnOverlap*) and does not push bodies.
    ColliderField<bool> isTrigger = false;
    // Friction and bounce of the surface; none means the default material. Shared, not copied.
    SharedPhysicMaterial sharedMaterial;

    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider; empty while it is disabled.
    Bounds bounds() const;
    // The point of the collider nearest to `position`, or `position` itself when inside (mesh
    // colliders return `position`).
    Vector3 ClosestPoint(Vector3 position) const;

    virtual ColliderShape shape() const = 0;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    ColliderProxy* _proxy = nullptr;  // owned by the physics world while enabled
};

}  // namespace engine

#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// How the values of two touching colliders' materials merge. When the two sides ask for
// different rules, the later in the order Average < Minimum < Multiply < Maximum wins.
enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

// Counts every write of a material value and every change of a collider's material, so that
// the physics world reads a collider's material again only after one.
class PhysicMaterialChanges {
public:
    static uint64_t count() { return s_count; }

protected:
    static void Mark() { ++s_count; }

private:
    inline static uint64_t s_count = 1;
};

// A public value of a material that counts its writes. Read it as a T.
template <class T>
class PhysicMaterialValue : PhysicMaterialChanges {
public:
    PhysicMaterialValue(const T& value) : _value(value) {}
    PhysicMaterialValue(const PhysicMaterialValue&) = default;  // a copy is a new material
    PhysicMaterialValue& operator=(const PhysicMaterialValue& other) { return *this = other._value; }
    PhysicMaterialValue& operator=(const T& value) {
        _value = value;
        Mark();
        return *this;
    }
    operator T() const { return _value; }

private:
    T _value;
};

// Surface of a collider: friction and bounce. Shared between colliders through std::shared_ptr;
// its fields are read at every physics step, so changing them takes effect from the next one.
// A collider without a material behaves as a default-constructed one.
class PhysicMaterial : public Object {
public:
    PhysicMaterial() : Object("PhysicMaterial") {}
    explicit PhysicMaterial(std::string materialName) : Object(std::move(materialName)) {}

    // Friction while sliding, and while at rest against the other surface. Negative reads as 0.
    PhysicMaterialValue<float> dynamicFriction = 0.6f;
    PhysicMaterialValue<float> staticFriction = 0.6f;
    // 0 keeps no energy from an impact, 1 keeps all; read clamped to [0, 1]. Impacts slower
    // than 2 m/s never bounce, so resting bodies settle.
    PhysicMaterialValue<float> bounciness = 0.0f;
    PhysicMaterialValue<PhysicMaterialCombine> frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialValue<PhysicMaterialCombine> bounceCombine = PhysicMaterialCombine::Average;

    // The value a contact uses for one property of two materials.
    static float Combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB);
};

// A collider's choice of material: a shared pointer whose changes count as material changes.
class SharedPhysicMaterial : public std::shared_ptr<PhysicMaterial>, PhysicMaterialChanges {
public:
    SharedPhysicMaterial() = default;
    SharedPhysicMaterial(std::shared_ptr<PhysicMaterial> material) : shared_ptr(std::move(material)) {}
    SharedPhysicMaterial(const SharedPhysicMaterial&) = default;  // a copy belongs to a new collider
    SharedPhysicMaterial& operator=(const SharedPhysicMaterial& other) {
        return *this = static_cast<const std::shared_ptr<PhysicMaterial>&>(other);
    }
    SharedPhysicMaterial& operator=(std::shared_ptr<PhysicMaterial> material) {
        shared_ptr::operator=(std::move(material));
        Mark();
        return *this;
    }
    void reset() { *this = nullptr; }
};

}  // namespace engine

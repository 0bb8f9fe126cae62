#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

// How the values of two touching colliders' materials merge. When the two sides ask for
// different rules, the later in the order Average < Minimum < Multiply < Maximum wins.
enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

// Surface of a collider: friction and bounce. Shared between colliders through std::shared_ptr;
// its fields are read at every physics step, so changing them takes effect from the next one.
// A collider without a material behaves as a default-constructed one.
class PhysicMaterial : public Object {
public:
    PhysicMaterial() : Object("PhysicMaterial") {}
    explicit PhysicMaterial(std::string materialName) : Object(std::move(materialName)) {}

    // Friction while sliding, and while at rest against the other surface. Negative reads as 0.
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    // 0 keeps no energy from an impact, 1 keeps all; read clamped to [0, 1]. Impacts slower
    // than 2 m/s never bounce, so resting bodies settle.
    float bounciness = 0;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // The value a contact uses for one property of two materials.
    static float Combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB);
};

}  // namespace engine

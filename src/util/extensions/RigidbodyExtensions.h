#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

// Rigid-body helpers of the extension library.
namespace game::TavikExtensions {

// Turns the body about world up toward `direction` at `rotationSpeed` turns per second: within
// one physics step it reaches the heading or turns toward it by at most the step's share.
void SetAngularVelocity(engine::Rigidbody* body, engine::Vector3 direction, float rotationSpeed);

void AddConstraints(engine::Rigidbody* body, engine::RigidbodyConstraints constraints);
void AddConstraints(engine::Rigidbody* body, const std::vector<engine::RigidbodyConstraints>& constraints);
void RemoveConstraints(engine::Rigidbody* body, engine::RigidbodyConstraints constraints);
void RemoveConstraints(engine::Rigidbody* body, const std::vector<engine::RigidbodyConstraints>& constraints);
// Every bit set (the name is spelled as the framework spells it); true for an empty list.
bool HasContraints(const engine::Rigidbody* body, engine::RigidbodyConstraints constraints);
bool HasContraints(const engine::Rigidbody* body, const std::vector<engine::RigidbodyConstraints>& constraints);

}  // namespace game::TavikExtensions

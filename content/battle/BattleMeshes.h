#pragma once

#include <memory>

namespace engine {
class Mesh;
}

namespace content {

// Generated primitives standing in for the battle's models until they are drawn for real.
// Each is built once and shared. All stand on their origin (y from 0 up).
std::shared_ptr<engine::Mesh> BoxMesh();
std::shared_ptr<engine::Mesh> CylinderMesh();
std::shared_ptr<engine::Mesh> CapsuleMesh();
// Flat on y = 0: a ring from radius 0.4 to 0.5, facing up.
std::shared_ptr<engine::Mesh> RingMesh();
// A gem 1 high and 1 across, pointing down: eight flat faces.
std::shared_ptr<engine::Mesh> DiamondMesh();

}  // namespace content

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

}  // namespace content

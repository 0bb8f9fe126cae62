#pragma once

#include "engine/math/Matrix4x4.h"

#include <memory>

namespace engine {

class Mesh;

// One source of Mesh::CombineMeshes: a sub-mesh of a mesh placed by a matrix.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform;
};

}  // namespace engine

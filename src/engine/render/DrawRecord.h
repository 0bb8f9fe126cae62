#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/render/MaterialProperties.h"

#include <string>

namespace engine {

// One draw as the headless backend records it: what would have been submitted.
struct DrawRecord {
    int meshId = 0;
    std::string meshName;
    int vertexCount = 0;
    int subMesh = -1;  // -1: every sub-mesh
    Matrix4x4 matrix;
    int materialId = 0;
    std::string materialName;
    std::string shaderName;
    int pass = -1;  // -1: every pass
    int layer = 0;
    // The material's values at the time of the draw, with any property block applied over them.
    MaterialProperties properties;
};

}  // namespace engine

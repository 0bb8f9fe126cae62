/*
 * Plain result of a mesh query; the defaults mean nothing was found.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = 0;
    int mask = 0;
    bool hit = false;
};

}  // namespace engine

#pragma once

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

// Queries over every loaded navigation-mesh surface.
class NavMesh {
public:
    static constexpr int AllAreas = ~0;

    // The mesh point nearest to `sourcePosition` within `maxDistance`; false when there is none.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // Plans from the mesh point near `sourcePosition` to the one near `targetPosition`. Returns
    // true for a complete or partial path; false (status PathInvalid, no corners) when either
    // end is off the mesh.
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path);
};

}  // namespace engine

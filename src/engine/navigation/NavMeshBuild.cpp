/*
 * Turns scene colliders into a Detour navigation mesh in two separate stages. CollectGeometry
 * flattens box and mesh colliders into world-space triangles, and BuildNavMeshData runs those
 * through Recast's voxel pipeline and hands the result to Detour. The second stage reads only its
 * two arguments, so it can run later than the collection. Any failed step yields a null pointer,
 * with the intermediate Recast objects freed on the way out.
 */
#include "engine/navigation/internal/NavMeshBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Each triangle gets its own three vertices, with nothing shared. base is taken before the insert:
// with 18 floats stored it is 6, and the new indices are 6, 7, 8.
void AddTriangle(NavMeshGeometry& g, Vector3 a, Vector3 b, Vector3 c) {
    int base = static_cast<int>(g.vertices.size() / 3);
    for (Vector3 v : {a, b, c}) g.vertices.insert(g.vertices.end(), {v.x, v.y, v.z});
    g.triangles.insert(g.triangles.end(), {base, base + 1, base + 2});
}

// Emits two triangles for each of the six faces. Corners are built on a unit cube, scaled by size,
// then transformed, so rotation and scale of the transform are included.
void AddBox(NavMeshGeometry& g, const BoxCollider& box) {
    const Transform* t = box.transform();
    Vector3 worldCentre = t->TransformPoint(box.center);
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-0.5f, 0.5f}) {
            // The other two axes in cyclic order: for axis 1, u is 2 and v is 0.
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vector3 corners[4];
            const float us[4] = {-0.5f, 0.5f, 0.5f, -0.5f};
            const float vs[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
            for (int i = 0; i < 4; ++i) {
                Vector3 local;
                local[axis] = side;
                local[u] = us[i];
                local[v] = vs[i];
                corners[i] = t->TransformPoint(box.center + Vector3::Scale(local, box.size));
            }
            // The midpoint of a diagonal is the centre of the face.
            Vector3 faceCentre = (corners[0] + corners[2]) * 0.5f;
            Vector3 outward = faceCentre - worldCentre;
            Vector3 normal = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
            // Recast treats the counter-clockwise side (by the plain cross product) as the top.
            if (Vector3::Dot(normal, outward) < 0) {
                // Swapping opposite corners reverses the winding but keeps the same quad. On an
                // unmirrored box this happens for the -0.5 sides, where u cross v points inward;
                // comparing with outward also handles a mirroring scale.
                std::swap(corners[1], corners[3]);
            }
            AddTriangle(g, corners[0], corners[1], corners[2]);
            AddTriangle(g, corners[0], corners[2], corners[3]);
        }
    }
}

void AddMesh(NavMeshGeometry& g, const MeshCollider& collider) {
    const Mesh* mesh = collider.sharedMesh.get();
    if (!mesh) return;
    const auto& vertices = mesh->vertices();
    std::vector<int> triangles = mesh->triangles();
    const int n = static_cast<int>(vertices.size());
    const Transform* t = collider.transform();
    // Adding 2 to i avoids unsigned wrap-around on short lists and ignores leftovers: 7 indices
    // give two triangles.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // A triangle with an index outside the vertex list is skipped alone; the rest of the mesh
        // still counts.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        AddTriangle(g, t->TransformPoint(vertices[static_cast<size_t>(a)]), t->TransformPoint(vertices[static_cast<size_t>(b)]),
                    t->TransformPoint(vertices[static_cast<size_t>(c)]));
    }
}

// Adds the enabled, non-trigger colliders of one object. It does not test whether the object is
// active, so callers must choose the objects.
void CollectFrom(NavMeshGeometry& g, GameObject* object, int mask) {
    if (!LayerMask(mask).Contains(object->layer())) return;
    for (auto& c : object->components()) {
        // Components already marked for destruction must not leave their shape in the mesh.
        if (c->IsDestroyRequested()) continue;
        if (auto* box = dynamic_cast<BoxCollider*>(c.get()); box && box->enabled() && !box->isTrigger) AddBox(g, *box);
        if (auto* mesh = dynamic_cast<MeshCollider*>(c.get()); mesh && mesh->enabled() && !mesh->isTrigger) AddMesh(g, *mesh);
    }
}

// An inactive object cuts off its whole subtree, whereas a layer outside the mask skips only that
// object and its children are still visited.
void CollectTree(NavMeshGeometry& g, GameObject* object, int mask) {
    if (!object->activeInHierarchy()) return;
    CollectFrom(g, object, mask);
    for (Transform* child : object->transform()->children()) CollectTree(g, child->gameObject(), mask);
}

}  // namespace

// The query refers to the mesh, so it is freed first. Both functions accept null, which lets a
// half-built object be destroyed.
NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

NavMeshGeometry CollectGeometry(const NavMeshSurface& surface) {
    NavMeshGeometry g;
    if (surface.collectObjects == CollectObjects::Children) {
        // The walk begins at the surface's own object, so its colliders count too.
        CollectTree(g, surface.gameObject(), surface.layerMask.value);
    } else {
        for (GameObject* object : AllSceneObjects(false)) CollectFrom(g, object, surface.layerMask.value);
    }
    return g;
}

std::shared_ptr<NavMeshData> BuildNavMeshData(const NavMeshGeometry& g, const NavMeshBuildSettings& s) {
    const int nv = static_cast<int>(g.vertices.size() / 3);
    const int nt = static_cast<int>(g.triangles.size() / 3);
    // Also protects rcCalcBounds, which reads the first vertex unconditionally.
    if (nt == 0) return nullptr;

    rcConfig cfg{};
    // The lower limit keeps the divisions below away from zero and bounds how fine the grid gets.
    cfg.cs = std::max(0.02f, s.cellSize);
    cfg.ch = cfg.cs * 0.5f;
    cfg.walkableSlopeAngle = std::clamp(s.agentSlope, 0.0f, 89.0f);
    // Recast wants these in cells. Height and radius round up and climb rounds down, so the mesh
    // never promises more than the agent can do. With cell size 0.25, ch is 0.125: height 2 gives
    // 16, climb 0.4 gives 3 and radius 0.6 gives 3. Recast needs a height of at least 3.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentClimb / cfg.ch)));
    cfg.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / cfg.cs)));
    // 12 world units expressed in cells: 48 at a cell size of 0.25.
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are counted in cells, so their world size shrinks with cs: at 0.25, 8 cells
    // cover 0.5 square units.
    cfg.minRegionArea = 8;
    cfg.mergeRegionArea = 400;
    // Detour polygons hold at most 6 vertices, so a larger value would make dtCreateNavMeshData
    // fail.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(g.vertices.data(), nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    // Its destructor releases the working objects on each return path below.
    struct Owned {
        rcHeightfield* solid = rcAllocHeightfield();
        rcCompactHeightfield* chf = rcAllocCompactHeightfield();
        rcContourSet* cset = rcAllocContourSet();
        rcPolyMesh* pmesh = rcAllocPolyMesh();
        rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
        ~Owned() {
            rcFreeHeightField(solid);
            rcFreeCompactHeightfield(chf);
            rcFreeContourSet(cset);
            rcFreePolyMesh(pmesh);
            rcFreePolyMeshDetail(dmesh);
        }
    } o;
    if (!rcCreateHeightfield(&ctx, *o.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return nullptr;
    // Starts as the null area. Triangles too steep to walk keep it but are still rasterized, so
    // they act as obstacles.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), nv, g.triangles.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, g.vertices.data(), nv, g.triangles.data(), areas.data(), nt, *o.solid, cfg.walkableClimb))
        return nullptr;
    // This filter can make spans walkable again, so it must run before the two that remove ledges
    // and low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *o.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *o.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *o.solid);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *o.solid, *o.chf)) return nullptr;
    // Shrinks the walkable area by the agent's radius, so a path for the agent's centre keeps its
    // body clear of walls.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *o.chf)) return nullptr;
    // rcBuildRegions reads this distance field, so it has to exist first.
    if (!rcBuildDistanceField(&ctx, *o.chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *o.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;
    if (!rcBuildContours(&ctx, *o.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *o.cset)) return nullptr;
    if (!rcBuildPolyMesh(&ctx, *o.cset, cfg.maxVertsPerPoly, *o.pmesh)) return nullptr;
    if (!rcBuildPolyMeshDetail(&ctx, *o.pmesh, *o.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *o.dmesh))
        return nullptr;
    if (o.pmesh->npolys == 0) return nullptr;
    // Without flags the default query filter excludes every polygon.
    for (int i = 0; i < o.pmesh->npolys; ++i) {
        // The flag must be set before the next line clears the area, as both test for
        // RC_WALKABLE_AREA. Flag 1 is what WalkableFilter in NavMesh.cpp includes.
        o.pmesh->flags[i] = o.pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;
        if (o.pmesh->areas[i] == RC_WALKABLE_AREA) o.pmesh->areas[i] = 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = o.pmesh->verts;
    params.vertCount = o.pmesh->nverts;
    params.polys = o.pmesh->polys;
    params.polyAreas = o.pmesh->areas;
    params.polyFlags = o.pmesh->flags;
    params.polyCount = o.pmesh->npolys;
    params.nvp = o.pmesh->nvp;
    params.detailMeshes = o.dmesh->meshes;
    params.detailVerts = o.dmesh->verts;
    params.detailVertsCount = o.dmesh->nverts;
    params.detailTris = o.dmesh->tris;
    params.detailTriCount = o.dmesh->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, o.pmesh->bmin);
    rcVcopy(params.bmax, o.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navDataSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navDataSize)) return nullptr;

    auto data = std::make_shared<NavMeshData>();
    data->mesh = dtAllocNavMesh();
    if (!data->mesh || dtStatusFailed(data->mesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        // The mesh owns navData only once init succeeds with DT_TILE_FREE_DATA, so on failure it
        // is released here.
        dtFree(navData);
        return nullptr;
    }
    data->query = dtAllocNavMeshQuery();
    // navData needs no dtFree here, since the mesh now owns it and data's destructor frees the
    // mesh. 8192 caps the search nodes; a search that runs out gives a partial path.
    if (!data->query || dtStatusFailed(data->query->init(data->mesh, 8192))) return nullptr;
    data->bounds = Bounds::FromMinMax({cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]}, {cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]});
    // Half extents CalculatePath uses to snap its end points: radius 0.25 gives 1, radius 2 gives
    // 4.
    data->searchRadius = std::max(1.0f, s.agentRadius * 2);
    data->searchHeight = std::max(1.0f, s.agentHeight);
    return data;
}

}  // namespace engine

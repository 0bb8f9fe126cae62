/*
 * Carves the slice that its object's mesh makes with a plane of constant z. The frame hooks decide
 * when; Carve then rebuilds the world-space brush mesh and the outline under a temporary scale and
 * passes the carver itself to CarvableArea, which can read both through the ICarver getters. The
 * brush mesh comes first, because a missing mesh ends the carve there. The index list and the cut
 * section are kept between carves, while world positions are recomputed for each one.
 */
#include "carving/MeshCarver.h"

#include "carving/CarvableArea.h"
#include "carving/CarverShape.h"
#include "carving/VectorEx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "util/extensions/BoundsExtensions.h"

#include <algorithm>
#include <vector>

namespace game {

void MeshCarver::OnFirstFrame() {
    _meshFilter = GetComponent<engine::MeshFilter>();
    if (!_meshFilter) engine::Log::Warning("MeshCarver: no mesh filter on the object; it carves nothing.", this);
    _position = transform()->position();
    _initialScale = transform()->localScale();
    if (carveExecution != CarveExecution::Manual) Carve();
}

void MeshCarver::OnFrame() {
    if (carveExecution != CarveExecution::Move || !_meshFilter) return;
    const engine::Vector3 position = transform()->position();
    if (engine::Vector3::Distance(position, _position) < distanceThreshold) return;
    _initialScale = transform()->localScale();
    Carve();
    // The reference point moves only after a carve, so small steps add up: with a threshold of
    // 0.05, steps of 0.02 along a line carve on the third, at 0.06.
    _position = position;
}

void MeshCarver::Carve() {
    if (!_meshFilter) return;
    engine::Transform* t = transform();
    const engine::Vector3 remembered = t->localScale();
    // Set before the builds because both read localToWorldMatrix, and put back whether or not they
    // succeed; otherwise the next Move carve would take the scaled size as its base and scale it
    // again.
    t->set_localScale(_initialScale * scaleFactor);
    if (BuildMesh() && BuildSlicedMesh()) CarvableArea::Carve(*this, carveType);
    t->set_localScale(remembered);
}

bool MeshCarver::BuildMesh() {
    const engine::MeshFilter* filter = _meshFilter.Get();
    const engine::Mesh* source = filter ? filter->sharedMesh().get() : nullptr;
    if (!source) {
        engine::Log::Warning("MeshCarver: the mesh filter has no mesh; nothing is carved.", this);
        return false;
    }
    if (!_hasTriangles) {
        // The vertices below keep the source's order, so indices copied once still fit them.
        _mesh.triangles = source->triangles();
        _hasTriangles = true;
    }
    const engine::Matrix4x4 toWorld = transform()->localToWorldMatrix();
    const std::vector<engine::Vector3>& local = source->vertices();
    _mesh.vertices.resize(local.size());
    std::transform(local.begin(), local.end(), _mesh.vertices.begin(),
                   [&](engine::Vector3 v) { return toWorld.MultiplyPoint3x4(v); });
    return true;
}

bool MeshCarver::BuildSlicedMesh() {
    engine::Transform* t = transform();
    if (!_slicedMesh) {
        const engine::MeshFilter* filter = _meshFilter.Get();
        _slicedMesh.emplace(t, filter ? filter->sharedMesh().get() : nullptr);
        // Later carves only transform this section, so turning the object afterwards turns the
        // section with it and makes no new cut.
        _slicedMesh->ClipAlongPlane(engine::Vector3{0, 0, 1}, t->position(), true);
    }
    const std::vector<engine::Vector3>& section = _slicedMesh->Mesh().vertices;
    if (section.size() < 3) {
        // Nothing could be cut, yet the brush would still paint the whole mesh into the masks.
        if (!_shortSectionLogged)
            engine::Log::Warning("MeshCarver: the cross-section has fewer than three points; nothing is carved.", this);
        _shortSectionLogged = true;
        return false;
    }
    const engine::Matrix4x4 toWorld = t->localToWorldMatrix();
    std::vector<engine::Vector3> world(section.size());
    std::transform(section.begin(), section.end(), world.begin(),
                   [&](engine::Vector3 v) { return toWorld.MultiplyPoint3x4(v); });
    _vertices = SectionOutline(world);
    return true;
}

CarveBounds MeshCarver::GetBounds() const {
    bool any = false;
    engine::Vector2 lower;
    engine::Vector2 upper;
    const auto take = [&](engine::Vector2 lo, engine::Vector2 hi) {
        // The first range replaces lower and upper instead of merging with them, or their starting
        // values would count as a point: 2 to 3 merged with 0 would become 0 to 3.
        lower = any ? engine::Vector2(std::min(lower.x, lo.x), std::min(lower.y, lo.y)) : lo;
        upper = any ? engine::Vector2(std::max(upper.x, hi.x), std::max(upper.y, hi.y)) : hi;
        any = true;
    };
    engine::Bounds box = TavikExtensions::GetBounds(gameObject());
    // Empty bounds (no solid collider, no renderer) carry no extent, only the origin.
    if (box.extents != engine::Vector3::zero()) {
        box.extents = box.extents * scaleFactor;
        take(engine::Vector2(box.min().x, box.min().y), engine::Vector2(box.max().x, box.max().y));
    }
    for (const IntPoint& p : _vertices) {
        const engine::Vector2 q = VectorEx::ToVector2f(p);
        take(q, q);
    }
    return CarveBounds{lower, upper};
}

}  // namespace game

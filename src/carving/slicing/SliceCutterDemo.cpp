/*
 * Cuts the object's mesh every frame and draws the result as lines. The first frame snapshots the
 * mesh and builds a child whose mesh filter shares _lineMesh; later frames only rewrite that
 * mesh's contents, so the child itself needs no updates.
 */
#include "carving/slicing/SliceCutterDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game::SliceCutting {

// The cutter and line mesh start empty, so the copy never writes into the original's mesh. OnFrame
// does nothing until OnFirstFrame has made a new one.
SliceCutterDemo::SliceCutterDemo(const SliceCutterDemo& other)
    : engine::Behaviour(other), planeTransform(other.planeTransform), onlyClipLine(other.onlyClipLine) {}

void SliceCutterDemo::OnFirstFrame() {
    _sliceCutter = SliceCutter(transform(), nullptr);
    _lineMesh = std::make_shared<engine::Mesh>("wireframe");
    _lineMesh->set_indexFormat(engine::IndexFormat::UInt32);
    _lineMesh->MarkDynamic();

    engine::GameObject* wireframe = engine::GameObject::Create("wireframe");
    engine::Transform* t = wireframe->transform();
    t->SetParent(transform(), false);
    // An identity local pose lines the cut, which is in this object's local space, up with the
    // source mesh.
    t->set_localEulerAngles(engine::Vector3::zero());
    t->set_localPosition(engine::Vector3::zero());
    t->set_localScale(engine::Vector3::one());
    wireframe->AddComponent<engine::MeshFilter>()->set_sharedMesh(_lineMesh);
    auto* renderer = wireframe->AddComponent<engine::MeshRenderer>();
    if (const engine::MeshRenderer* own = GetComponent<engine::MeshRenderer>())
        renderer->set_sharedMaterials(own->sharedMaterials());
}

void SliceCutterDemo::OnFrame() {
    const engine::Transform* plane = planeTransform.Get();
    // Without a plane the lines drawn last stay visible.
    if (!plane || !_lineMesh) return;
    const LineMesh& lines = _sliceCutter.ClipAlongPlane(plane->forward(), plane->position(), onlyClipLine);
    // Cleared first, so old indices never refer to a shorter new vertex array.
    _lineMesh->Clear();
    _lineMesh->SetVertices(lines.vertices);
    _lineMesh->SetIndices(lines.lineIndices, engine::MeshTopology::Lines);
}

}  // namespace game::SliceCutting

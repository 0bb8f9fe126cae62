/*
 * Manages slabs that are carved at run time: a static registry passes one carve to every live
 * slab, and each slab queues it, applies it to its grid and rebuilds its walls. First-frame setup
 * is ordered, because the visuals need the materials and the mask renderer, and the grid needs the
 * layout. The frame step hands queued carves to ExecuteCarve, which updates the edge mesh and the
 * mask, and refreshes the collider afterwards when the queue returns true. A direct ExecuteCarve
 * call does not refresh the collider.
 */
#include "carving/CarvableArea.h"

#include "carving/AreaLayout.h"
#include "carving/CarvableAreaRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/HideFlags.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "util/extensions/CollectionExtensions.h"

#include <algorithm>

namespace game {
namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other static objects.
std::vector<engine::Ref<CarvableArea>>& Registry() {
    static std::vector<engine::Ref<CarvableArea>> carvables;
    return carvables;
}

}  // namespace

// Copies the settings only. Meshes, grid, queue and component references start at their defaults,
// and the copy builds its own on its first frame, so two slabs do not share an edge mesh.
CarvableArea::CarvableArea(const CarvableArea& other)
    : TavikBehavior(other),
      overrideSize(other.overrideSize),
      width(other.width),
      height(other.height),
      depth(other.depth),
      blockSize(other.blockSize),
      frameInterval(other.frameInterval),
      edgePhysicMaterial(other.edgePhysicMaterial),
      shadowCastingMode(other.shadowCastingMode),
      overrideFaceMaterial(other.overrideFaceMaterial),
      carvableFaceMaterial(other.carvableFaceMaterial),
      overrideEdgeMaterial(other.overrideEdgeMaterial),
      carvableEdgeMaterial(other.carvableEdgeMaterial) {}

engine::MeshCollider* CarvableArea::meshCollider() const {
    return _meshCollider.Get();
}

CarvableAreaRenderer* CarvableArea::carvableRenderer() const {
    return _carvableRenderer.Get();
}

const std::vector<engine::Ref<CarvableArea>>& CarvableArea::Carvables() {
    return Registry();
}

void CarvableArea::ResetForTests() {
    Registry().clear();
}

void CarvableArea::Carve(const ICarver& carver, CarveType type) {
    std::vector<engine::Ref<CarvableArea>>& carvables = Registry();
    TavikExtensions::RemoveNulls(carvables);
    for (const engine::Ref<CarvableArea>& area : carvables)
        if (CarvableArea* live = area.Get()) live->AddCarve(carver, type);
}

// An area already marked for destruction may still be registered, so it is passed over here.
bool CarvableArea::IntersectsWithArea(const engine::Bounds& bounds) {
    return std::any_of(Registry().begin(), Registry().end(), [&](const engine::Ref<CarvableArea>& area) {
        const CarvableArea* live = area.Get();
        return live && !live->IsDestroyRequested() && live->GetBounds().Intersects(bounds);
    });
}

void CarvableArea::AddCarve(const ICarver& clip, CarveType clipType) {
    // The carver is turned into CarveData on the spot; the frame step later works from that data
    // and does not call the carver.
    _queue.AddCarve(CarveData::From(clip, clipType));
}

CarveOutcome CarvableArea::ExecuteCarve(const CarveBounds& carveBounds, const MeshGeometry& mesh,
                                        const CarvablePolygon& vertices, CarveType clipType) {
    if (IsDestroyRequested() || !gameObject()) return CarveOutcome::Rejected;
    const engine::Vector3 position = transform()->position();
    // The transform sits at the slab's corner once OnFirstFrame has moved it, and the grid and the
    // mask are given this same origin.
    const engine::Vector2 origin(position.x, position.y);
    const CarveOutcome outcome = _grid.ExecuteCarve(carveBounds, mesh.Bounds(), vertices, clipType, origin);
    // An outcome other than Carved returns before the walls are rebuilt and the mask is drawn.
    if (outcome != CarveOutcome::Carved) return outcome;
    UpdateEdgeMesh();
    if (CarvableAreaRenderer* mask = _carvableRenderer.Get())
        mask->DrawBrushInTrunkSpace(mesh, origin, engine::Vector2(width, height), clipType);
    return outcome;
}

CarveOutcome CarvableArea::ExecuteCarve(const CarveData& data) {
    return ExecuteCarve(data.carveBounds, data.mesh, data.vertices, data.clipType);
}

CarveOutcome CarvableArea::ExecuteCarve(const ICarver& clip, CarveType clipType) {
    return ExecuteCarve(clip.GetBounds(), clip.GetMesh(), clip.GetVertices(), clipType);
}

void CarvableArea::OnCreate() {
    if (!GetComponent<CarvableAreaRenderer>()) gameObject()->AddComponent<CarvableAreaRenderer>();
}

void CarvableArea::OnFirstFrame() {
    std::vector<engine::Ref<CarvableArea>>& carvables = Registry();
    if (std::find(carvables.begin(), carvables.end(), engine::Ref<CarvableArea>(this)) == carvables.end())
        carvables.emplace_back(this);

    _meshRenderer = GetComponent<engine::MeshRenderer>();
    if (!GetComponent<CarvableAreaRenderer>()) gameObject()->AddComponent<CarvableAreaRenderer>();
    _carvableRenderer = GetComponent<CarvableAreaRenderer>();

    // The edge visual gets its own MeshCollider in Initialize, so the colliders that came with the
    // object are removed.
    for (engine::Collider* collider : gameObject()->GetComponents<engine::Collider>()) Destroy(collider);

    if (engine::MeshRenderer* own = _meshRenderer.Get()) {
        own->set_enabled(false);
        std::shared_ptr<engine::Material> shared = own->sharedMaterial();
        if (!overrideEdgeMaterial) carvableEdgeMaterial = shared;
        // The object's own material serves as the face only if it has the mask property; the edge
        // takes it without that condition.
        if (shared && shared->HasProperty(kMaskProperty) && !overrideFaceMaterial) carvableFaceMaterial = shared;
    }

    const engine::Vector3 scale = transform()->localScale();
    if (!overrideSize) {
        width = scale.x;
        height = scale.y;
        depth = scale.z;
    }
    // The layout is computed from the position before the move, so it must come before
    // set_position, and a second run would shift the slab again.
    _layout = AreaLayout::Compute(width, height, blockSize, transform()->position(), scale.z);
    transform()->set_position(_layout.origin);

    if (overrideFaceMaterial && carvableFaceMaterial && !carvableFaceMaterial->HasProperty(kMaskProperty)) {
        engine::Log::Warning("CarvableFaceMaterial doesn't have the _CarvableMaskTexture property!", this);
        SpawnFaceMaterial();
    }
    if (!carvableFaceMaterial) SpawnFaceMaterial();

    // This comes before the collider update, which needs the edge mesh built here.
    Initialize();
    UpdateCollider();
}

// If the shader is not found the field keeps its value, which may be null, so Initialize tests the
// material before using it.
void CarvableArea::SpawnFaceMaterial() {
    std::shared_ptr<engine::Shader> shader = engine::Shader::Find("Morvane/CarvableRenderer");
    if (!shader) {
        engine::Log::Warning("Can't find CarvableRenderer shader!", this);
        return;
    }
    carvableFaceMaterial = std::make_shared<engine::Material>(std::move(shader));
    carvableFaceMaterial->hideFlags = engine::HideFlags::HideAndDontSave;
}

engine::GameObject* CarvableArea::AttachVisual(const std::string& visualName) {
    engine::GameObject* visual = engine::GameObject::Create(visualName);
    // Attached keeping its world pose, so its world rotation stays identity and its scale 1.
    visual->transform()->SetParent(transform(), true);
    // Parenting kept the world position, so this is what brings the visual onto the slab's corner.
    visual->transform()->set_localPosition(engine::Vector3::zero());
    visual->set_tag(gameObject()->tag());
    visual->set_layer(gameObject()->layer());
    return visual;
}

void CarvableArea::Initialize() {
    engine::GameObject* face = AttachVisual("FaceVisual");
    _faceVisual = face;
    _faceMesh = std::make_shared<engine::Mesh>("FaceMesh");
    // The quad starts at the slab's corner and spans width by height, with UVs from 0 to 1 so that
    // the mask covers the whole face.
    _faceMesh->SetVertices({{0, 0, 0}, {0, height, 0}, {width, height, 0}, {width, 0, 0}});
    _faceMesh->SetUVs({engine::Vector2(0, 0), engine::Vector2(0, 1), engine::Vector2(1, 1), engine::Vector2(1, 0)});
    _faceMesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    // Both triangles share the diagonal between vertices 1 and 3 and wind the same way, matching
    // the normals toward negative z.
    _faceMesh->SetTriangles({0, 1, 3, 3, 1, 2});
    face->AddComponent<engine::MeshFilter>()->set_sharedMesh(_faceMesh);
    auto* faceRenderer = face->AddComponent<engine::MeshRenderer>();
    faceRenderer->shadowCastingMode = shadowCastingMode;
    if (carvableFaceMaterial) {
        faceRenderer->set_sharedMaterial(carvableFaceMaterial);
        // The renderer's own copy takes the mask, so a material shared with other slabs keeps theirs.
        if (CarvableAreaRenderer* mask = _carvableRenderer.Get())
            faceRenderer->material()->SetTexture(kMaskProperty, mask->GetRenderTexture());
    }

    engine::GameObject* edge = AttachVisual("EdgeVisual");
    _edgeMesh = std::make_shared<engine::Mesh>("EdgeMesh");
    // Two vertices per outline point of every block: no bound below 65536.
    _edgeMesh->set_indexFormat(engine::IndexFormat::UInt32);
    _edgeMesh->MarkDynamic();
    edge->AddComponent<engine::MeshFilter>()->set_sharedMesh(_edgeMesh);
    auto* edgeRenderer = edge->AddComponent<engine::MeshRenderer>();
    edgeRenderer->shadowCastingMode = shadowCastingMode;
    if (carvableEdgeMaterial) edgeRenderer->set_sharedMaterial(carvableEdgeMaterial);
    auto* collider = edge->AddComponent<engine::MeshCollider>();
    collider->sharedMaterial = edgePhysicMaterial;
    _meshCollider = collider;

    // The grid has to be set up first, because UpdateEdgeMesh copies the walls from it.
    _grid.Initialize(_layout, width, height, depth, blockSize);
    UpdateEdgeMesh();
}

void CarvableArea::UpdateEdgeMesh() {
    engine::Mesh* mesh = _edgeMesh.get();
    if (!mesh) return;
    const EdgeMeshData& walls = _grid.edgeMesh();
    // Clearing first drops the old triangles, whose indices could point past the end of a shorter
    // vertex list.
    mesh->Clear();
    mesh->SetVertices(walls.vertices);
    mesh->SetUVs(walls.texCoords);
    mesh->SetNormals(walls.normals);
    mesh->SetTriangles(walls.triangles);
}

// Kept apart from UpdateEdgeMesh, so a frame hands the mesh to the collider once, however many
// carves the queue runs in it.
void CarvableArea::UpdateCollider() {
    if (engine::MeshCollider* collider = _meshCollider.Get()) collider->SetMesh(_edgeMesh);
}

void CarvableArea::OnFrame() {
    // Copied every frame, so a changed frameInterval reaches the queue at the next frame.
    _queue.frameInterval = frameInterval;
    if (_queue.OnFrame([this](const CarveData& data) { ExecuteCarve(data); })) UpdateCollider();
}

void CarvableArea::OnDestroyed() {
    // The area takes itself out at once; Carve also prunes null references before it walks the
    // list.
    std::erase_if(Registry(), [this](const engine::Ref<CarvableArea>& area) { return area.Get() == this; });
}

}  // namespace game

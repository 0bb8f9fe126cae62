#pragma once

#include "carving/CarvableGrid.h"
#include "carving/CarveData.h"
#include "carving/CarveQueue.h"
#include "carving/CarveType.h"
#include "carving/ICarver.h"
#include "core/TavikBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Mesh;
class MeshCollider;
class MeshRenderer;
class PhysicMaterial;
}  // namespace engine

namespace game {

class CarvableAreaRenderer;

// A slab whose front face carvers cut into or fill. Holds the polygon grid, uploads its walls
// as one edge mesh ("EdgeVisual", also the collider) and shows the face as one quad
// ("FaceVisual") whose mask hides what was removed. Carves arrive through the static Carve and
// are worked off every frameInterval + 1 frames. Always carries a CarvableAreaRenderer.
class CarvableArea : public TavikBehavior {
public:
    using CarveData = game::CarveData;

    CarvableArea() = default;
    // Copies the settings only; the copy builds its own grid, meshes and children at start-up.
    CarvableArea(const CarvableArea& other);
    ~CarvableArea() override = default;

    bool overrideSize = false;
    float width = 0;
    float height = 0;
    float depth = 1;
    float blockSize = 0;
    int frameInterval = 1;
    // Surface of the walls' collider, handed over when the collider is built at start-up.
    std::shared_ptr<engine::PhysicMaterial> edgePhysicMaterial;
    engine::ShadowCastingMode shadowCastingMode = engine::ShadowCastingMode::Off;
    bool overrideFaceMaterial = false;
    std::shared_ptr<engine::Material> carvableFaceMaterial;
    bool overrideEdgeMaterial = false;
    std::shared_ptr<engine::Material> carvableEdgeMaterial;

    static constexpr const char* kMaskProperty = "_CarvableMaskTexture";

    // The started areas, in start order; destroyed entries are dropped by the next Carve.
    static const std::vector<engine::Ref<CarvableArea>>& Carvables();
    static void ResetForTests();

    // Queues the carver's current shape on every registered area that is still alive.
    static void Carve(const ICarver& carver, CarveType type);
    // True when the bounds of some live registered area intersect the box.
    static bool IntersectsWithArea(const engine::Bounds& bounds);

    void AddCarve(const ICarver& clip, CarveType clipType);
    // Carves at once. None of these refreshes the collider; queue processing does, per batch.
    CarveOutcome ExecuteCarve(const CarveBounds& carveBounds, const MeshGeometry& mesh, const CarvablePolygon& vertices,
                              CarveType clipType);
    CarveOutcome ExecuteCarve(const CarveData& data);
    CarveOutcome ExecuteCarve(const ICarver& clip, CarveType clipType);

    // World bounds of the slab, fixed at start-up.
    const engine::Bounds& GetBounds() const { return _grid.GetBounds(); }

    void SpawnFaceMaterial();
    void Initialize();
    // Uploads the grid's walls into the edge mesh.
    void UpdateEdgeMesh();
    // Hands the edge mesh to the collider again, which rebuilds its shape.
    void UpdateCollider();

    int resolutionX() const { return _grid.resolutionX(); }
    int resolutionY() const { return _grid.resolutionY(); }
    const CarvableGrid& grid() const { return _grid; }
    std::size_t pendingCount() const { return _queue.pendingCount(); }
    const std::shared_ptr<engine::Mesh>& edgeMesh() const { return _edgeMesh; }
    const std::shared_ptr<engine::Mesh>& faceMesh() const { return _faceMesh; }
    engine::MeshCollider* meshCollider() const;
    engine::GameObject* faceVisual() const { return _faceVisual.Get(); }
    CarvableAreaRenderer* carvableRenderer() const;

    // Before the carvers, so that a carver's first-frame carve finds the area registered.
    int ExecutionOrder() const override { return -10; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    engine::GameObject* AttachVisual(const std::string& visualName);

    AreaLayout _layout;
    CarvableGrid _grid;
    CarveQueue _queue;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::MeshCollider> _meshCollider;
    engine::Ref<engine::GameObject> _faceVisual;
    engine::Ref<CarvableAreaRenderer> _carvableRenderer;
    std::shared_ptr<engine::Mesh> _faceMesh;
    std::shared_ptr<engine::Mesh> _edgeMesh;
};

}  // namespace game

#pragma once

#include "carving/CarveType.h"
#include "carving/MeshGeometry.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

#include <memory>

namespace engine {
class Material;
class Mesh;
class RenderTexture;
}  // namespace engine

namespace game {

// The face mask of a carvable area: a render texture, white where material is present, into
// which every executed carve is drawn with the brush shader. Its texture coordinates 0..1 span
// the area's width and height from the area's origin.
class CarvableAreaRenderer : public engine::Behaviour {
public:
    static constexpr int kMaskSize = 1024;

    CarvableAreaRenderer() = default;
    // Copies the settings only: a copy makes its own mask and brush instead of drawing into ours.
    CarvableAreaRenderer(const CarvableAreaRenderer& other);

    float outlineStrength = 0.01f;

    // The mask, made (cleared to white) on first call.
    const std::shared_ptr<engine::RenderTexture>& GetRenderTexture();
    // Draws one carve's world-space mesh into the mask: passes 0 then 1 to remove, 2 then 3 to
    // add. offset is the area's world x-y, trunkSize its width and height. The render target
    // that was current before is current again afterwards.
    void DrawBrushInTrunkSpace(const MeshGeometry& mesh, engine::Vector2 offset, engine::Vector2 trunkSize,
                               CarveType clipType);
    // Makes the brush material; logs and leaves none when the brush shader is missing.
    void SpawnBrushMaterial();

    const std::shared_ptr<engine::Material>& brushMaterial() const { return _carvableMaterial; }

    void OnDestroyed() override;

private:
    std::shared_ptr<engine::Material> _carvableMaterial;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    // The carve's geometry uploaded for drawing; reused by every carve.
    std::shared_ptr<engine::Mesh> _brushMesh;
};

}  // namespace game

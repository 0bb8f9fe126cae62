/*
 * Keeps a mask texture for one area and stamps carves into it. The first draw makes whatever is
 * still absent: the brush material, the texture, and one mesh that later draws refill. Each draw
 * uploads the carve's geometry, redirects the render target to the mask, runs two shader passes
 * over that geometry and lets a scope object put the former target back. Carves accumulate,
 * because the mask is cleared only when it is created.
 */
#include "carving/CarvableAreaRenderer.h"

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/HideFlags.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace game {
namespace {

// Restores the render target that was current on construction.
class ActiveTargetScope {
public:
    // The initializer reads the current target before the body replaces it; the other order would
    // save the new target as the previous one.
    explicit ActiveTargetScope(engine::RenderTexture* target) : _previous(engine::RenderTexture::active()) {
        engine::RenderTexture::set_active(target);
    }
    ~ActiveTargetScope() { engine::RenderTexture::set_active(_previous.Get()); }
    ActiveTargetScope(const ActiveTargetScope&) = delete;
    ActiveTargetScope& operator=(const ActiveTargetScope&) = delete;

private:
    engine::Ref<engine::RenderTexture> _previous;
};

}  // namespace

CarvableAreaRenderer::CarvableAreaRenderer(const CarvableAreaRenderer& other)
    : engine::Behaviour(other), outlineStrength(other.outlineStrength) {}

const std::shared_ptr<engine::RenderTexture>& CarvableAreaRenderer::GetRenderTexture() {
    if (_renderTexture) return _renderTexture;
    _renderTexture = std::make_shared<engine::RenderTexture>(kMaskSize, kMaskSize, 0);
    _renderTexture->name = "CarvableMask";
    // GL::Clear acts on the current target, so the mask must be active first, and only until this
    // function returns.
    const ActiveTargetScope scope(_renderTexture.get());
    engine::GL::Clear(false, true, engine::Color(1, 1, 1, 1));
    return _renderTexture;
}

void CarvableAreaRenderer::SpawnBrushMaterial() {
    std::shared_ptr<engine::Shader> shader = engine::Shader::Find("Unlit/CarvableBrush");
    if (!shader) {
        engine::Log::Warning("Can't find CarvableBrush shader!", this);
        // With no material stored, the next draw searches for the shader and warns again.
        return;
    }
    _carvableMaterial = std::make_shared<engine::Material>(std::move(shader));
    _carvableMaterial->hideFlags = engine::HideFlags::HideAndDontSave;
    // Copied once, so a later change of outlineStrength does not reach a material that already
    // exists.
    _carvableMaterial->SetFloat("_OutlineStrength", outlineStrength);
}

void CarvableAreaRenderer::DrawBrushInTrunkSpace(const MeshGeometry& mesh, engine::Vector2 offset,
                                                 engine::Vector2 trunkSize, CarveType clipType) {
    if (!_carvableMaterial) SpawnBrushMaterial();
    if (!_renderTexture) GetRenderTexture();
    if (!_carvableMaterial || !_renderTexture) return;

    if (!_brushMesh) {
        _brushMesh = std::make_shared<engine::Mesh>("CarvableBrushMesh");
        _brushMesh->MarkDynamic();
    }
    // Old triangles must go before a smaller vertex set arrives, or they could index past its end.
    _brushMesh->Clear();
    _brushMesh->set_indexFormat(engine::IndexFormat::UInt32);
    _brushMesh->SetVertices(mesh.vertices);
    if (mesh.normals.size() == mesh.vertices.size()) _brushMesh->SetNormals(mesh.normals);
    _brushMesh->SetTriangles(mesh.triangles);

    const ActiveTargetScope scope(_renderTexture.get());
    // With offset x 3 and width 4, world x 5 belongs at mask coordinate (5 - 3) / 4 = 0.5.
    _carvableMaterial->SetVector("_ScaleOffset", engine::Vector4(offset.x, offset.y, trunkSize.x, trunkSize.y));
    const bool remove = clipType == CarveType::Substract;
    const engine::Matrix4x4 identity = engine::Matrix4x4::identity();
    if (_carvableMaterial->SetPass(remove ? 0 : 2)) engine::Graphics::DrawMeshNow(*_brushMesh, identity);
    if (_carvableMaterial->SetPass(remove ? 1 : 3)) engine::Graphics::DrawMeshNow(*_brushMesh, identity);
}

void CarvableAreaRenderer::OnDestroyed() {
    if (_renderTexture && _renderTexture->IsCreated()) _renderTexture->Release();
}

}  // namespace game

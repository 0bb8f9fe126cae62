#pragma once

#include "engine/core/Component.h"
#include "engine/core/InstanceList.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Material;
class Mesh;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Base of everything drawn. Materials are shared (sharedMaterials) until `material` or
// `materials` is read: the renderer then draws with its own copies, named after the original
// + " (Instance)", which later reads return again.
class Renderer : public Component, public InstanceList<Renderer> {
public:
    Renderer();
    // The copy gets copies of the original's own instances, so changing one never changes the other.
    Renderer(const Renderer& other);
    ~Renderer() override = default;
    Renderer& operator=(const Renderer&) = delete;

    bool enabled() const { return _enabled; }
    void set_enabled(bool value) { _enabled = value; }

    std::shared_ptr<Material> sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    void set_sharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of the first material (made on first read).
    std::shared_ptr<Material> material();
    // Assigned as this renderer's own: later reads return it without copying.
    void set_material(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> materials();
    void set_materials(std::vector<std::shared_ptr<Material>> materials);
    // True when slot `index` holds this renderer's own copy.
    bool IsInstanced(int index) const;

    // A block for every material (-1) or for one material slot.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex = -1);
    void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex = -1) const;
    bool HasPropertyBlock() const { return _hasBlock || !_slotBlocks.empty(); }

    // World-space box of what is drawn.
    virtual Bounds bounds() const;
    // Box in the object's own space.
    virtual Bounds localBounds() const { return {}; }
    // Enabled, on an active object and inside the main camera's view volume.
    bool isVisible() const;
    // isVisible against the main camera's frustum planes, computed once by a caller that tests
    // many renderers.
    bool IsVisibleIn(const std::array<Plane, 6>& frustum) const;
    Matrix4x4 localToWorldMatrix() const;
    // The mesh drawn, if the renderer draws one.
    virtual const Mesh* renderMesh() const { return nullptr; }
    // The block that applies to one material slot, or null.
    const MaterialPropertyBlock* BlockFor(int materialIndex) const;

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    int rendererPriority = 0;

    // The box of `local` moved by `matrix`.
    static Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix);

    // Changes whenever the materials or the property blocks are replaced, so a backend can keep
    // what it derived from them until then.
    uint64_t drawVersion() const { return _drawVersion; }
    // A backend's own per-renderer data, kept across frames; dropped with the renderer.
    struct BackendData {
        virtual ~BackendData() = default;
    };
    std::unique_ptr<BackendData>& backendData() const { return _backendData; }

private:
    std::shared_ptr<Material> Instance(size_t index);
    bool _enabled = true;
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<bool> _instanced;
    MaterialPropertyBlock _block;
    bool _hasBlock = false;
    std::vector<std::pair<int, MaterialPropertyBlock>> _slotBlocks;
    uint64_t _drawVersion = 0;
    mutable std::unique_ptr<BackendData> _backendData;
};

}  // namespace engine

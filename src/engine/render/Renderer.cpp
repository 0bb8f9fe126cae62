/*
 * Manages a renderer's material slots, property blocks, bounds and visibility. Each slot has a
 * flag in _instanced that tells whether its material belongs to this renderer or is shared, and
 * both lists must keep the same length. Reading through material or materials turns shared slots
 * into private copies, while the shared setters drop that ownership. Changes to materials or
 * blocks raise _drawVersion.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Material.h"
#include "engine/render/internal/RenderSystem.h"

#include <cmath>

namespace engine {

Renderer::Renderer() {
    internal::RenderSystem::Ensure();
}

Renderer::Renderer(const Renderer& other)
    : Component(other),
      InstanceList(other),
      shadowCastingMode(other.shadowCastingMode),
      receiveShadows(other.receiveShadows),
      sortingOrder(other.sortingOrder),
      sortingLayerName(other.sortingLayerName),
      rendererPriority(other.rendererPriority),
      _enabled(other._enabled),
      _materials(other._materials),
      _instanced(other._instanced),
      _block(other._block),
      _hasBlock(other._hasBlock),
      _slotBlocks(other._slotBlocks) {
    // Owned materials are cloned, so that editing one renderer's instance does not alter the
    // other's. Shared ones stay shared.
    for (size_t i = 0; i < _materials.size(); ++i)
        if (_instanced[i] && _materials[i]) _materials[i] = std::make_shared<Material>(*_materials[i]);
    internal::RenderSystem::Ensure();
}

// Replaces slot 0 and leaves further slots alone; an empty list gets its first slot, so slot 0
// exists afterwards even for a null material.
void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _instanced.push_back(false);
    } else {
        _materials[0] = std::move(material);
        _instanced[0] = false;
    }
    ++_drawVersion;
    internal::RenderSystem::Ensure();
}

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _instanced.assign(_materials.size(), false);
    ++_drawVersion;
    internal::RenderSystem::Ensure();
}

// Copies the material on first access and returns the same copy after that. A missing slot or a
// null material gives null.
std::shared_ptr<Material> Renderer::Instance(size_t index) {
    if (index >= _materials.size() || !_materials[index]) return nullptr;
    if (!_instanced[index]) {
        auto copy = std::make_shared<Material>(*_materials[index]);
        copy->name = _materials[index]->name + " (Instance)";
        _materials[index] = std::move(copy);
        _instanced[index] = true;
        ++_drawVersion;
    }
    return _materials[index];
}

std::shared_ptr<Material> Renderer::material() {
    return Instance(0);
}

void Renderer::set_material(std::shared_ptr<Material> material) {
    set_sharedMaterial(std::move(material));
    // The call above marked the slot as shared; a material set here counts as owned, so Instance
    // will not copy it. Indexing is valid because that call made slot 0.
    _instanced[0] = _materials[0] != nullptr;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < _materials.size(); ++i) Instance(i);
    return _materials;
}

void Renderer::set_materials(std::vector<std::shared_ptr<Material>> materials) {
    set_sharedMaterials(std::move(materials));
    for (size_t i = 0; i < _materials.size(); ++i) _instanced[i] = _materials[i] != nullptr;
}

bool Renderer::IsInstanced(int index) const {
    return index >= 0 && static_cast<size_t>(index) < _instanced.size() && _instanced[static_cast<size_t>(index)];
}

// A negative index sets the block for the whole renderer, any other index the block of one slot,
// replacing an earlier one.
void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    ++_drawVersion;
    if (materialIndex < 0) {
        _block = block;
        // An empty block switches the renderer-wide block off, so BlockFor returns null instead of
        // a block without values.
        _hasBlock = !block.isEmpty();
        return;
    }
    for (auto& [index, b] : _slotBlocks) {
        if (index == materialIndex) {
            b = block;
            return;
        }
    }
    _slotBlocks.emplace_back(materialIndex, block);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
    if (materialIndex >= 0) {
        for (auto& [index, b] : _slotBlocks) {
            if (index == materialIndex) {
                block = b;
                return;
            }
        }
        // A slot without its own block reads as empty here, whereas BlockFor falls back to the
        // renderer-wide one.
        block.Clear();
        return;
    }
    block = _block;
}

// A slot's block replaces the renderer-wide block as a whole; the two are not merged.
const MaterialPropertyBlock* Renderer::BlockFor(int materialIndex) const {
    for (auto& [index, b] : _slotBlocks)
        if (index == materialIndex) return &b;
    return _hasBlock ? &_block : nullptr;
}

Matrix4x4 Renderer::localToWorldMatrix() const {
    return transform() ? transform()->localToWorldMatrix() : Matrix4x4();
}

Bounds Renderer::TransformBounds(const Bounds& local, const Matrix4x4& m) {
    // The moved centre, and the extents through the absolute values of the matrix: the same box
    // as the eight moved corners would span.
    const Vector3 c = local.center, e = local.extents;
    const Vector3 centre = m.MultiplyPoint3x4(c);
    // Absolute values keep the extents from cancelling or turning negative: a quarter turn about z
    // has m01 = -1 and m10 = 1, so extents (2, 1, 1) become (1, 2, 1).
    const Vector3 extents(std::abs(m.m00) * e.x + std::abs(m.m01) * e.y + std::abs(m.m02) * e.z,
                          std::abs(m.m10) * e.x + std::abs(m.m11) * e.y + std::abs(m.m12) * e.z,
                          std::abs(m.m20) * e.x + std::abs(m.m21) * e.y + std::abs(m.m22) * e.z);
    // Bounds takes the full size, hence the doubling.
    return Bounds(centre, extents * 2.0f);
}

Bounds Renderer::bounds() const {
    return TransformBounds(localBounds(), localToWorldMatrix());
}

// Tests against the main camera alone and is false without one. The box comes from the virtual
// bounds(), so a derived renderer's own box is used.
bool Renderer::isVisible() const {
    if (!_enabled || !gameObject() || !gameObject()->activeInHierarchy()) return false;
    Camera* camera = Camera::main();
    if (!camera) return false;
    return GeometryUtility::TestPlanesAABB(GeometryUtility::CalculateFrustumPlanes(*camera), bounds());
}

// Takes ready-made planes, so a caller testing many renderers computes the frustum once.
bool Renderer::IsVisibleIn(const std::array<Plane, 6>& frustum) const {
    if (!_enabled || !gameObject() || !gameObject()->activeInHierarchy()) return false;
    return GeometryUtility::TestPlanesAABB(frustum, bounds());
}

}  // namespace engine

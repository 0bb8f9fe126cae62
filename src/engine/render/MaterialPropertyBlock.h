/*
 * Collects named overrides in one MaterialProperties, which setters write and values() exposes
 * whole. No shader is consulted, so any name is accepted and a missing one reads as zero or null.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/MaterialProperties.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

// Per-renderer values drawn over the material's without copying the material. A value type:
// a renderer keeps its own copy.
class MaterialPropertyBlock {
public:
    void SetColor(const std::string& name, Color value) { _values.vectors[name] = Vector4(value); }
    Color GetColor(const std::string& name) const { return Color(GetVector(name)); }
    void SetVector(const std::string& name, Vector4 value) { _values.vectors[name] = value; }
    Vector4 GetVector(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { _values.floats[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    // Ints live in the float slot, so the fraction is cut off: after SetFloat of 2.7 this returns
    // 2.
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
        _values.textures[name] = std::move(value);
    }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetMatrix(const std::string& name, const Matrix4x4& value) { _values.matrices[name] = value; }

    // True for a name set in any of the four maps, even a texture set to null, whereas
    // Material::HasProperty asks what the shader declares.
    bool HasProperty(const std::string& name) const { return _values.Has(name); }
    bool isEmpty() const { return _values.empty(); }
    void Clear() { _values.Clear(); }
    const MaterialProperties& values() const { return _values; }

private:
    MaterialProperties _values;
};

}  // namespace engine

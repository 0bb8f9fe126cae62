#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/HideFlags.h"
#include "engine/render/MaterialProperties.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Shader;
class Texture;

// Shader plus named values. Shared between renderers through std::shared_ptr; a renderer's
// `material` is its own copy named after the original + " (Instance)".
// HasProperty answers for the properties the shader declares; values set on other names are
// kept but the shader does not read them.
class Material : public Object {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // Same shader, values, keywords, queue and tags; a new identity with the same name.
    Material(const Material& source);
    Material& operator=(const Material&) = delete;

    const std::shared_ptr<Shader>& shader() const { return _shader; }
    void set_shader(std::shared_ptr<Shader> shader);

    // The shader's main colour and texture (for example "_Color" or "_BaseColor").
    Color color() const;
    void set_color(Color value);
    std::shared_ptr<Texture> mainTexture() const;
    void set_mainTexture(std::shared_ptr<Texture> value);

    bool HasProperty(const std::string& name) const;
    void SetColor(const std::string& name, Color value) { SetVector(name, Vector4(value)); }
    Color GetColor(const std::string& name) const { return Color(GetVector(name)); }
    void SetVector(const std::string& name, Vector4 value) {
        _values.vectors[name] = value;
        ++_version;
    }
    Vector4 GetVector(const std::string& name) const;
    void SetFloat(const std::string& name, float value) {
        _values.floats[name] = value;
        ++_version;
    }
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetInteger(const std::string& name, int value) { SetInt(name, value); }
    int GetInteger(const std::string& name) const { return GetInt(name); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
        _values.textures[name] = std::move(value);
        ++_version;
    }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetMatrix(const std::string& name, const Matrix4x4& value) {
        _values.matrices[name] = value;
        ++_version;
    }
    Matrix4x4 GetMatrix(const std::string& name) const;

    void EnableKeyword(const std::string& keyword) {
        _keywords.insert(keyword);
        ++_version;
    }
    void DisableKeyword(const std::string& keyword) {
        _keywords.erase(keyword);
        ++_version;
    }
    bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.count(keyword) != 0; }
    std::vector<std::string> shaderKeywords() const { return {_keywords.begin(), _keywords.end()}; }
    void set_shaderKeywords(const std::vector<std::string>& keywords) {
        _keywords = {keywords.begin(), keywords.end()};
        ++_version;
    }

    // -1 takes the shader's queue.
    int renderQueue() const;
    void set_renderQueue(int value) {
        _renderQueue = value;
        ++_version;
    }

    void SetOverrideTag(const std::string& tag, const std::string& value) { _tags[tag] = value; }
    std::string GetTag(const std::string& tag, bool searchFallbacks = false,
                       const std::string& defaultValue = "") const;

    int passCount() const;
    // Makes pass `pass` current for Graphics::DrawMeshNow; false (and logged) for a pass the
    // shader does not have.
    bool SetPass(int pass);

    void CopyPropertiesFromMaterial(const Material& source);
    // The values set on this material (not the shader's defaults).
    const MaterialProperties& values() const { return _values; }
    // Every declared property with its current value, then the other set values.
    MaterialProperties EffectiveValues() const;
    // Changes with every change of shader, value, keyword or queue: what a renderer worked out
    // from the material holds while it stays the same.
    uint64_t version() const { return _version; }

    HideFlags hideFlags = HideFlags::None;
    bool enableInstancing = false;

private:
    std::shared_ptr<Shader> _shader;
    MaterialProperties _values;
    std::set<std::string> _keywords;
    std::map<std::string, std::string> _tags;
    int _renderQueue = -1;
    uint64_t _version = 0;
};

}  // namespace engine

/*
 * Keeps a shader with the values set over its defaults. Vector and float reads try the material's
 * own value, then the default the shader declares, then zero; texture and matrix reads look only
 * at set values. The shader may be null, so every use of it is guarded. Changes to shader or
 * values raise the version that renderers compare, and SetPass hands the material to the graphics
 * state for immediate draws.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/internal/GraphicsState.h"
#include "engine/render/internal/RenderSystem.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : Object(""), _shader(std::move(shader)) {
    internal::RenderSystem::Ensure();
    if (!_shader) Log::Error("Material: created without a shader");
}

// The version is not copied: the new material counts from 0, so versions are comparable only
// within one material.
Material::Material(const Material& source)
    : Object(source),
      hideFlags(source.hideFlags),
      enableInstancing(source.enableInstancing),
      _shader(source._shader),
      _values(source._values),
      _keywords(source._keywords),
      _tags(source._tags),
      _renderQueue(source._renderQueue) {}

// Null is refused here although the constructor only logs it, so a material that has a shader
// never loses it. Values set for the old shader stay and apply again wherever the new one declares
// the same names.
void Material::set_shader(std::shared_ptr<Shader> shader) {
    if (!shader) {
        Log::Error("Material '" + name + "': a material needs a shader; shader left unchanged", this);
        return;
    }
    _shader = std::move(shader);
    ++_version;
}

// Falls back to "_Color" when the shader is missing or names no main colour; set_color picks the
// name the same way, so the two always meet on one entry.
Color Material::color() const {
    if (!_shader || _shader->mainColorProperty().empty()) return GetColor("_Color");
    return GetColor(_shader->mainColorProperty());
}

void Material::set_color(Color value) {
    SetColor(_shader && !_shader->mainColorProperty().empty() ? _shader->mainColorProperty() : "_Color", value);
}

std::shared_ptr<Texture> Material::mainTexture() const {
    return GetTexture(_shader && !_shader->mainTextureProperty().empty() ? _shader->mainTextureProperty() : "_MainTex");
}

void Material::set_mainTexture(std::shared_ptr<Texture> value) {
    SetTexture(_shader && !_shader->mainTextureProperty().empty() ? _shader->mainTextureProperty() : "_MainTex",
               std::move(value));
}

bool Material::HasProperty(const std::string& propertyName) const {
    return _shader && _shader->HasProperty(propertyName);
}

Vector4 Material::GetVector(const std::string& propertyName) const {
    if (auto it = _values.vectors.find(propertyName); it != _values.vectors.end()) return it->second;
    if (_shader)
        if (auto* p = _shader->FindProperty(propertyName)) return p->defaultValue;
    return Vector4();
}

// Declared defaults are stored as vectors, and a float property's default is the x part.
float Material::GetFloat(const std::string& propertyName) const {
    if (auto it = _values.floats.find(propertyName); it != _values.floats.end()) return it->second;
    if (_shader)
        if (auto* p = _shader->FindProperty(propertyName)) return p->defaultValue.x;
    return 0.0f;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& propertyName) const {
    auto it = _values.textures.find(propertyName);
    return it == _values.textures.end() ? nullptr : it->second;
}

Matrix4x4 Material::GetMatrix(const std::string& propertyName) const {
    auto it = _values.matrices.find(propertyName);
    return it == _values.matrices.end() ? Matrix4x4() : it->second;
}

// Any negative override means "ask the shader", so 0 is a valid explicit queue. Without a shader
// the result is 2000.
int Material::renderQueue() const {
    if (_renderQueue >= 0) return _renderQueue;
    return _shader ? _shader->renderQueue() : 2000;
}

std::string Material::GetTag(const std::string& tag, bool, const std::string& defaultValue) const {
    auto it = _tags.find(tag);
    return it == _tags.end() ? defaultValue : it->second;
}

int Material::passCount() const {
    return _shader ? _shader->passCount() : 0;
}

// Without a shader passCount() is 0, so every pass number fails here and the pass set earlier
// stays current.
bool Material::SetPass(int pass) {
    if (pass < 0 || pass >= passCount()) {
        Log::Error("Material '" + name + "': pass " + std::to_string(pass) + " does not exist in shader '" +
                       (_shader ? _shader->name : std::string("none")) + "'",
                   this);
        return false;
    }
    internal::GraphicsState::Get().SetPass(*this, pass);
    return true;
}

// Only values and keywords are replaced, as whole sets: a value set here but absent from the
// source is dropped. Shader, queue and tags stay.
void Material::CopyPropertiesFromMaterial(const Material& source) {
    _values = source._values;
    _keywords = source._keywords;
    ++_version;
}

// emplace does nothing when the name is already present, so set values win and defaults only fill
// the gaps. With a declared float defaulting to 0.5, a material that set 0.8 yields 0.8 and one
// that set nothing yields 0.5. Unset textures appear as null entries.
MaterialProperties Material::EffectiveValues() const {
    MaterialProperties out = _values;
    if (!_shader) return out;
    for (const ShaderProperty& p : _shader->properties()) {
        switch (p.type) {
            case ShaderPropertyType::Color:
            case ShaderPropertyType::Vector:
                out.vectors.emplace(p.name, p.defaultValue);
                break;
            case ShaderPropertyType::Float:
            case ShaderPropertyType::Range:
            case ShaderPropertyType::Int:
                out.floats.emplace(p.name, p.defaultValue.x);
                break;
            case ShaderPropertyType::Texture:
                out.textures.emplace(p.name, nullptr);
                break;
        }
    }
    return out;
}

}  // namespace engine

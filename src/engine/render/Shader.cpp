/*
 * Keeps one process-wide registry that holds shaders by name, global property values and the
 * integer ids given to property names. The static Shader functions go through R(), which fills in
 * the built-in shaders on first use, so a lookup works even before anything has been registered.
 * Register, Unregister and the SetGlobal functions call RenderSystem::Ensure before they touch the
 * registry; the lookups do not. ResetForTests brings back the built-in shaders and empties the
 * globals, but keeps the ids.
 */
#include "engine/render/Shader.h"

#include "engine/render/MaterialProperties.h"
#include "engine/render/internal/RenderSystem.h"

#include <map>
#include <unordered_map>

namespace engine {

namespace {

using P = ShaderPropertyType;

// The helpers below pack a default into a Vector4 whatever the property type; scalars use x and
// leave the other components at 0.
ShaderProperty Col(std::string name, Color c = Color::white()) {
    return {std::move(name), P::Color, Vector4(c)};
}
ShaderProperty Tex(std::string name) {
    return {std::move(name), P::Texture, Vector4()};
}
ShaderProperty Flt(std::string name, float v = 0) {
    return {std::move(name), P::Float, Vector4(v, 0, 0, 0)};
}
ShaderProperty Vec(std::string name, Vector4 v = Vector4()) {
    return {std::move(name), P::Vector, v};
}
// The integer is stored as a float, so a reader has to convert x back.
ShaderProperty Int(std::string name, int v = 0) {
    return {std::move(name), P::Int, Vector4(static_cast<float>(v), 0, 0, 0)};
}

// Builds a fresh table on each call, which lets a reset create new Shader objects instead of
// reusing ones that callers may still hold.
std::vector<Shader::Description> BuiltIns() {
    const Color black = Color::black();
    std::vector<ShaderProperty> blend = {Int("_SrcBlend", 1), Int("_DstBlend", 0), Int("_ZWrite", 1), Int("_Cull", 2)};
    // Appends the four shared blend properties after the shader's own. "Unlit/Transparent" thus
    // ends up with five: _MainTex, then _SrcBlend, _DstBlend, _ZWrite and _Cull. An own property
    // of the same name would win, as FindProperty returns the first match.
    auto with = [&](std::vector<ShaderProperty> own) {
        own.insert(own.end(), blend.begin(), blend.end());
        return own;
    };
    // The fields follow Shader::Description: name, pass count, render queue, properties, main
    // colour property, main texture property. The order of the entries has no effect, because the
    // registry sorts by name.
    return {
        {"Standard", 5, 2000,
         with({Col("_Color"), Tex("_MainTex"), Flt("_Cutoff", 0.5f), Flt("_Glossiness", 0.5f), Flt("_Metallic"),
               Tex("_BumpMap"), Col("_EmissionColor", black), Tex("_EmissionMap")}),
         "_Color", "_MainTex"},
        {"Universal Render Pipeline/Lit", 5, 2000,
         with({Col("_BaseColor"), Tex("_BaseMap"), Flt("_Cutoff", 0.5f), Flt("_Smoothness", 0.5f), Flt("_Metallic"),
               Tex("_BumpMap"), Col("_EmissionColor", black), Tex("_EmissionMap"), Flt("_Surface")}),
         "_BaseColor", "_BaseMap"},
        {"Universal Render Pipeline/Unlit", 1, 2000, with({Col("_BaseColor"), Tex("_BaseMap"), Flt("_Cutoff", 0.5f)}),
         "_BaseColor", "_BaseMap"},
        {"Universal Render Pipeline/Particles/Unlit", 1, 3000,
         with({Col("_BaseColor"), Tex("_BaseMap"), Col("_EmissionColor", black)}), "_BaseColor", "_BaseMap"},
        {"Unlit/Color", 1, 2000, {Col("_Color")}, "_Color", ""},
        {"Unlit/Texture", 1, 2000, {Tex("_MainTex")}, "", "_MainTex"},
        {"Unlit/Transparent", 1, 3000, with({Tex("_MainTex")}), "", "_MainTex"},
        // The built-in unlit vertex-colour shader used for lines.
        {"Hidden/Internal-Colored", 1, 2000, with({Col("_Color"), Int("_ZTest", 4), Flt("_ZBias")}), "_Color", ""},
        {"Sprites/Default", 1, 3000, {Tex("_MainTex"), Col("_Color"), Col("_RendererColor")}, "_Color", "_MainTex"},
        {"UI/Default", 1, 3000, {Tex("_MainTex"), Col("_Color")}, "_Color", "_MainTex"},
        {"Morvane/Hideable", 1, 2000, with({Col("_BaseColor"), Tex("_BaseMap"), Flt("_Alpha", 1)}), "_BaseColor",
         "_BaseMap"},
        {"Morvane/CarvableRenderer", 1, 2000, with({Col("_BaseColor"), Tex("_BaseMap"), Tex("_CarvableMaskTexture")}),
         "_BaseColor", "_BaseMap"},
        // Passes 0 and 1 remove the footprint from the mask, 2 and 3 add it back.
        {"Unlit/CarvableBrush",
         4,
         2000,
         {Vec("_ScaleOffset", Vector4(0, 0, 1, 1)), Flt("_OutlineStrength", 0.01f)},
         "",
         ""},
    };
}

struct Registry {
    std::map<std::string, std::shared_ptr<Shader>> shaders;
    MaterialProperties globals;
    std::unordered_map<std::string, int> ids;
    // Stays true after the first fill, so a built-in that was replaced or unregistered does not
    // come back until ResetForTests clears the flag.
    bool builtInsDone = false;

    void EnsureBuiltIns() {
        if (builtInsDone) return;
        builtInsDone = true;
        for (auto& d : BuiltIns()) shaders[d.name] = std::make_shared<Shader>(d);
    }
};

// Never destroyed: shaders are Objects, and the object table may be gone at process exit.
Registry& R() {
    // The local static is created on the first call, so code running during static initialisation
    // in other source files can use it too.
    static Registry* registry = new Registry;
    registry->EnsureBuiltIns();
    return *registry;
}

}  // namespace

// The base is initialised before _description, so the name is read before the description is moved
// from.
Shader::Shader(Description description) : Object(description.name), _description(std::move(description)) {}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& shaders = R().shaders;
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : it->second;
}

// Shaders handed out earlier under this name stay alive for whoever holds them; only later Find
// calls see the replacement.
std::shared_ptr<Shader> Shader::Register(Description description) {
    internal::RenderSystem::Ensure();
    // Copied rather than moved, since description.name is still needed as the key on the next
    // line.
    auto shader = std::make_shared<Shader>(description);
    R().shaders[description.name] = shader;
    return shader;
}

// An unknown name is ignored. Holders of the removed shader keep it.
void Shader::Unregister(const std::string& name) {
    internal::RenderSystem::Ensure();
    R().shaders.erase(name);
}

// Linear search. The pointer refers into this shader's own list, so it must not outlive the
// shader.
const ShaderProperty* Shader::FindProperty(const std::string& propertyName) const {
    for (auto& p : _description.properties)
        if (p.name == propertyName) return &p;
    return nullptr;
}

// SetGlobalInt stores here too, so an int and a float of the same name are one value.
void Shader::SetGlobalFloat(const std::string& n, float value) {
    internal::RenderSystem::Ensure();
    R().globals.floats[n] = value;
}
// Colours and vectors share one map: a colour set here can be read with GetGlobalVector, and a
// vector set under the same name replaces it.
void Shader::SetGlobalColor(const std::string& n, Color value) {
    internal::RenderSystem::Ensure();
    R().globals.vectors[n] = Vector4(value);
}
void Shader::SetGlobalVector(const std::string& n, Vector4 value) {
    internal::RenderSystem::Ensure();
    R().globals.vectors[n] = value;
}
// The registry shares ownership, so the texture lives at least until its entry is replaced or
// removed.
void Shader::SetGlobalTexture(const std::string& n, std::shared_ptr<Texture> value) {
    internal::RenderSystem::Ensure();
    R().globals.textures[n] = std::move(value);
}
void Shader::SetGlobalMatrix(const std::string& n, const Matrix4x4& value) {
    internal::RenderSystem::Ensure();
    R().globals.matrices[n] = value;
}

float Shader::GetGlobalFloat(const std::string& n) {
    auto& m = R().globals.floats;
    auto it = m.find(n);
    return it == m.end() ? 0.0f : it->second;
}
Color Shader::GetGlobalColor(const std::string& n) {
    return Color(GetGlobalVector(n));
}
Vector4 Shader::GetGlobalVector(const std::string& n) {
    auto& m = R().globals.vectors;
    auto it = m.find(n);
    return it == m.end() ? Vector4() : it->second;
}
// Null means either that nothing was set or that null itself was stored.
std::shared_ptr<Texture> Shader::GetGlobalTexture(const std::string& n) {
    auto& m = R().globals.textures;
    auto it = m.find(n);
    return it == m.end() ? nullptr : it->second;
}
Matrix4x4 Shader::GetGlobalMatrix(const std::string& n) {
    auto& m = R().globals.matrices;
    auto it = m.find(n);
    return it == m.end() ? Matrix4x4() : it->second;
}

int Shader::PropertyToID(const std::string& propertyName) {
    auto& ids = R().ids;
    // The size is read before the insertion, so the first name gets 1 and the second 2; 0 is never
    // given out. For a known name emplace changes nothing and the old id is returned.
    auto [it, added] = ids.emplace(propertyName, static_cast<int>(ids.size()) + 1);
    return it->second;
}

// The ids are left alone, so ids that callers have cached remain valid.
void Shader::ResetForTests() {
    Registry& r = R();
    r.shaders.clear();
    r.globals.Clear();
    // Without this, EnsureBuiltIns would return at once and leave the registry empty.
    r.builtInsDone = false;
    r.EnsureBuiltIns();
}

}  // namespace engine

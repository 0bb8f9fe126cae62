/*
 * Creates the default material and font on demand and keeps them in one static until Release()
 * empties it. Both getters call EnsureRegistered() before creating, since that hooks up the
 * shutdown reset which ends in Release().
 */
#include "engine/ui/internal/UIResources.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Font.h"
#include "engine/ui/internal/UISystem.h"

namespace engine::detail {

namespace {
struct Resources {
    std::shared_ptr<Material> material;
    std::shared_ptr<Font> font;
    bool fontTried = false;
};
Resources& R() {
    static Resources resources;
    return resources;
}
}  // namespace

// The reference points into the static slot, so it reads as empty after Release(); copy the
// pointer to keep the material.
const std::shared_ptr<Material>& UIResources::DefaultMaterial() {
    Resources& r = R();
    if (!r.material) {
        UISystem::EnsureRegistered();
        // A shader already registered under this name is used as it is.
        std::shared_ptr<Shader> shader = Shader::Find("UI/Default");
        if (!shader) {
            Shader::Description d;
            d.name = "UI/Default";
            d.renderQueue = 3000;
            d.properties = {{"_Color", ShaderPropertyType::Color, Vector4(1, 1, 1, 1)},
                            {"_MainTex", ShaderPropertyType::Texture, Vector4()}};
            d.mainColorProperty = "_Color";
            d.mainTextureProperty = "_MainTex";
            shader = Shader::Register(d);
        }
        r.material = std::make_shared<Material>(shader);
        r.material->name = "Default UI Material";
    }
    return r.material;
}

std::shared_ptr<Font> UIResources::DefaultFont() {
    Resources& r = R();
    if (!r.font && !r.fontTried) {
        UISystem::EnsureRegistered();
        // Set before loading, so a load that gives null is not repeated on each call.
        r.fontTried = true;
        r.font = Font::Load(Font::kDefaultPath);
    }
    return r.font;
}

void UIResources::Release() { R() = Resources{}; }

}  // namespace engine::detail

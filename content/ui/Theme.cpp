/*
 * Creates the interface theme: three shaders, the materials made from them, and the colours, font
 * and gradients that are kept under names. Solid colours live in the theme itself, while gradients
 * go into the game data as materials. CreateTheme joins the parts and activates the theme last,
 * once it is filled in and refers to that game data.
 */
#include "content/ui/Theme.h"

#include "core/BaseGameData.h"
#include "ui/views/UITheme.h"

#include "engine/core/Asset.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Font.h"

#include <memory>
#include <string>

namespace content {
namespace {

using engine::Color;

// Each interface shader has _Color and _MainTex, because the description names them as its main
// properties; `extra` is added after these two and may be empty.
std::shared_ptr<engine::Shader> InterfaceShader(const std::string& name, std::vector<engine::ShaderProperty> extra) {
    engine::Shader::Description description;
    description.name = name;
    description.renderQueue = 3000;
    description.properties = {{"_Color", engine::ShaderPropertyType::Color, {1, 1, 1, 1}},
                              {"_MainTex", engine::ShaderPropertyType::Texture, {}}};
    description.properties.insert(description.properties.end(), extra.begin(), extra.end());
    description.mainColorProperty = "_Color";
    description.mainTextureProperty = "_MainTex";
    return engine::Shader::Register(std::move(description));
}

std::shared_ptr<engine::Material> NamedMaterial(const std::shared_ptr<engine::Shader>& shader, const std::string& name) {
    auto material = std::make_shared<engine::Material>(shader);
    material->name = name;
    return material;
}

}  // namespace

game::UITheme* CreateTheme(game::BaseGameData& data) {
    auto plain = InterfaceShader("Morvane/UI", {});
    auto greyable = InterfaceShader("Morvane/UIButton", {{"_Grayscale", engine::ShaderPropertyType::Float, {}}});
    auto gradient = InterfaceShader("Morvane/UIGradient", {{"_ColorA", engine::ShaderPropertyType::Color, {1, 1, 1, 1}},
                                                           {"_ColorB", engine::ShaderPropertyType::Color, {1, 1, 1, 1}}});

    auto* theme = engine::AssetRegistry::Create<game::UITheme>("UITheme");
    theme->UIDefaultMaterial = NamedMaterial(plain, "UIDefault");
    theme->UIButtonMaterial = NamedMaterial(greyable, "UIButton");
    // Shares the button's shader, so the two materials differ only in their name and in
    // _Grayscale, which is set to 1 here.
    theme->UIGreyedMaterial = NamedMaterial(greyable, "UIGreyed");
    theme->UIGreyedMaterial->SetFloat("_Grayscale", 1);
    // The screens pass these keys as colour names, so renaming one means changing its callers as
    // well. "Background" is the one entry that gives an alpha, 0.85.
    theme->colors = {
        {"Background", Color(0.11f, 0.13f, 0.22f, 0.85f)},
        {"Blue", Color(0.16f, 0.50f, 0.96f)},
        {"DarkBlue", Color(0.08f, 0.27f, 0.62f)},
        {"Green", Color(0.30f, 0.80f, 0.32f)},
        {"DarkGreen", Color(0.15f, 0.52f, 0.18f)},
        {"Red", Color(0.92f, 0.26f, 0.24f)},
        {"DarkRed", Color(0.60f, 0.12f, 0.12f)},
        {"Yellow", Color(1.00f, 0.80f, 0.20f)},
        {"Grey", Color(0.55f, 0.57f, 0.62f)},
        {"Outline", Color(0.05f, 0.06f, 0.10f)},
        {"White", Color(1, 1, 1)},
        {"Modified", Color(1.00f, 0.55f, 0.15f)},
        {"Selected", Color(0.45f, 0.85f, 1.00f)},
    };
    theme->fonts = {{"Default", engine::Font::Default()}};

    for (auto [name, a, b] : {std::tuple{"Gradient Sky", Color(0.36f, 0.72f, 1.0f), Color(0.10f, 0.30f, 0.80f)},
                              std::tuple{"Gradient Victory", Color(1.0f, 0.86f, 0.30f), Color(1.0f, 0.55f, 0.10f)},
                              std::tuple{"Gradient Defeat", Color(0.60f, 0.62f, 0.70f), Color(0.25f, 0.26f, 0.32f)}}) {
        auto material = NamedMaterial(gradient, name);
        material->SetColor("_ColorA", a);
        material->SetColor("_ColorB", b);
        // Added after whatever the list already holds. The material's name is what identifies the
        // gradient, as in "Gradient Sky" for the boot and loading backdrops.
        data.UIGradients.push_back(material);
    }
    theme->gameData = engine::Ref<game::BaseGameData>(&data);
    theme->Activate();
    return theme;
}

}  // namespace content

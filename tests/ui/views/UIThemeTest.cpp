/*
 * Checks how a theme passes named colours, gradients and fonts on to listeners that sit beside an
 * image, a label or a sprite. The fixture fills the shared gradient list and the theme's colours,
 * then activates the theme; a listener enabled afterwards looks its name up and applies the result
 * to its neighbour. Later changes to the theme reach the listeners without the tests touching
 * them.
 */
#include "../UITestWorld.h"

#include "ui/views/UITheme.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using engine::Color;

class UIThemeTest : public UITestWorld {
protected:
    // Registers a shader with two colour properties, so that a gradient is a named material whose
    // ends can be read back. The gradients and colours are filled in before the theme is
    // activated.
    UIThemeTest() {
        engine::Shader::Description gradientShader;
        gradientShader.name = "Test/Gradient";
        gradientShader.properties = {{"_ColorA", engine::ShaderPropertyType::Color, {}},
                                     {"_ColorB", engine::ShaderPropertyType::Color, {}}};
        auto shader = engine::Shader::Register(gradientShader);
        // Added as Sunset, then Ocean; the list is later expected in name order, which puts Sunset
        // at index 1.
        for (auto [name, a, b] : {std::tuple{"Sunset", Color(1, 0, 0), Color(0, 0, 1)},
                                  std::tuple{"Ocean", Color(0, 1, 0), Color(0, 0, 1)}}) {
            auto material = std::make_shared<engine::Material>(shader);
            material->name = name;
            material->SetColor("_ColorA", a);
            material->SetColor("_ColorB", b);
            data->UIGradients.push_back(material);
        }
        theme = engine::AssetRegistry::Create<UITheme>("Theme");
        theme->colors = {{"Blue", Color(0, 0, 1)}, {"Red", Color(1, 0, 0)}, {"White", Color(1, 1, 1)}};
        theme->Activate();
    }

    // Puts a listener beside a Part of the given type and returns it. Selection 0 takes a gradient
    // as a whole and 1 takes its colour A. The object is inactive until the listener has its name,
    // so enabling it applies the right colour at once.
    template <class Part>
    UIColorListener* Listener(const std::string& colorName, int selection = 0) {
        engine::GameObject* object = engine::GameObject::Create("Listener " + colorName);
        object->SetActive(false);
        object->AddComponent<Part>();
        object->AddComponent<UIColorListener>()->Configure(colorName, selection);
        object->SetActive(true);
        return object->GetComponent<UIColorListener>();
    }

    UITheme* theme = nullptr;
};

TEST_F(UIThemeTest, ThemeChangesReachEveryListenerAndKeepTheirAlpha) {
    UIColorListener* image = Listener<engine::Image>("Red");
    UIColorListener* label = Listener<engine::Text>("Red");
    // Black at half alpha: the refresh must replace the colour and leave the 0.5, while the image
    // keeps its own alpha of 1.
    label->GetComponent<engine::Text>()->set_color(Color(0, 0, 0, 0.5f));
    theme->Refresh();
    EXPECT_EQ(image->GetComponent<engine::Image>()->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(label->GetComponent<engine::Text>()->color(), Color(1, 0, 0, 0.5f));

    // Setting a colour reaches the listeners by itself, with no Refresh call.
    theme->SetColor("Red", Color(0.5f, 0, 0));
    EXPECT_EQ(image->GetComponent<engine::Image>()->color(), Color(0.5f, 0, 0, 1));
    EXPECT_EQ(label->GetComponent<engine::Text>()->color(), Color(0.5f, 0, 0, 0.5f));

    // A colour that got a new name: the listener showing it follows the new name.
    theme->RenameColor("Red", "Crimson");
    // Had it kept the old name, the listener would miss the later change to "Crimson".
    EXPECT_EQ(image->ColorName(), "Crimson");

    // A destroyed listener is never called again.
    engine::DestroyImmediate(label->gameObject());
    theme->SetColor("Crimson", Color(0.2f, 0, 0));
    EXPECT_EQ(image->GetComponent<engine::Image>()->color(), Color(0.2f, 0, 0, 1));
}

TEST_F(UIThemeTest, GradientNamesWinOverColoursAndSelectAPart) {
    // A colour with the same name as a gradient, to see which of the two a listener takes.
    theme->colors["Sunset"] = Color(0, 1, 1);
    UIColorListener* whole = Listener<engine::Image>("Sunset");
    auto* wholeImage = whole->GetComponent<engine::Image>();
    EXPECT_EQ(wholeImage->material(), data->UIGradients[1]);  // sorted by name: Ocean, Sunset
    // The image stays white and does not take (0, 1, 1) from the colour of that name.
    EXPECT_EQ(wholeImage->color(), Color::white());

    UIColorListener* label = Listener<engine::Text>("Sunset");
    // A label shows a whole gradient as one colour halfway between its ends: (1, 0, 0) and (0, 0,
    // 1) give (0.5, 0, 0.5).
    EXPECT_EQ(label->GetComponent<engine::Text>()->color(), Color(0.5f, 0, 0.5f, 1));

    // Part of a name and colour A: a plain tint, no material.
    whole->SetGradient("cea", 1);
    // "cea" is found inside "Ocean", and the listener keeps the full name.
    EXPECT_EQ(whole->ColorName(), "Ocean");
    EXPECT_FALSE(wholeImage->hasCustomMaterial());
    EXPECT_EQ(wholeImage->color(), Color(0, 1, 0, 1));

    whole->SetGradient("Nothing", 1);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "Gradient name 'Nothing' is not valid!"));
    // A name that matches nothing leaves the previous choice in place.
    EXPECT_EQ(whole->ColorName(), "Ocean");
}

TEST_F(UIThemeTest, ASpriteGetsItsOwnMaterialBackWhenTheGradientGoes) {
    auto own = std::make_shared<engine::Material>(engine::Shader::Find("Test/Gradient"));
    own->name = "Own";
    engine::GameObject* object = engine::GameObject::Create("Sprite");
    object->SetActive(false);
    // The sprite has its own material before the listener is enabled, so there is something to
    // remember when the gradient takes over.
    object->AddComponent<engine::SpriteRenderer>()->set_sharedMaterial(own);
    auto* listener = object->AddComponent<UIColorListener>();
    listener->Configure("Sunset");
    object->SetActive(true);
    auto* sprite = object->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->sharedMaterial()->name, "Sunset");

    listener->SetColor("Blue");
    // Compares the pointer: the very same material must return, not a copy, and the plain colour
    // then goes to the sprite's tint.
    EXPECT_EQ(sprite->sharedMaterial(), own);
    EXPECT_EQ(sprite->color, Color(0, 0, 1, 1));
}

TEST_F(UIThemeTest, MissingNamesWarnOnceAndChangeNothing) {
    theme->colors.erase("White");  // else the white image would adopt that name
    // Enabling and the two refreshes look the name up repeatedly, yet the log must hold a single
    // warning.
    UIColorListener* image = Listener<engine::Image>("Missing");
    theme->Refresh();
    theme->Refresh();
    EXPECT_EQ(image->GetComponent<engine::Image>()->color(), Color::white());
    EXPECT_EQ(engine.log().Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "The color 'Missing' wasn't found!"));

    // Fonts: a listener without a label does nothing; with one it takes the theme's font.
    auto font = engine::Font::Default();
    // The theme knows the font before the listeners ask for it by name.
    theme->SetFont("Title", font);
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<UIFontListener>()->set_FontName("Title");
    engine::GameObject* labelled = engine::GameObject::Create("Labelled");
    auto* text = labelled->AddComponent<engine::Text>();
    // Emptied first, so that the font found at the end must have come from the listener and not
    // from the label's own default.
    text->set_font(nullptr);
    labelled->AddComponent<UIFontListener>()->set_FontName("Title");
    EXPECT_EQ(text->font(), font);
}

}  // namespace
}  // namespace game::testing

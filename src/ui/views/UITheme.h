#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Font;
class Image;
class Material;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class BaseGameData;

// The named look of the interface: colours and fonts by name and the three interface
// materials. Activating a theme makes it the game data's and tells every listener.
class UITheme : public engine::Asset {
public:
    using engine::Asset::Asset;

    std::map<std::string, std::shared_ptr<engine::Font>> fonts;
    std::map<std::string, engine::Color> colors;
    std::shared_ptr<engine::Material> UIDefaultMaterial;
    std::shared_ptr<engine::Material> UIButtonMaterial;
    std::shared_ptr<engine::Material> UIGreyedMaterial;
    engine::Ref<BaseGameData> gameData;

    static inline engine::Event<> OnColorChanged;
    static inline engine::Event<> OnFontChanged;

    // A missing name warns "The color '<name>' wasn't found!" and gives transparent black.
    engine::Color GetColor(const std::string& name) const;
    std::shared_ptr<engine::Font> GetFont(const std::string& name) const;
    // The game data's gradient material of that name, or none (with the same warning).
    std::shared_ptr<engine::Material> GetGradient(const std::string& name) const;
    const std::vector<std::shared_ptr<engine::Material>>* gradients() const;
    bool HasColor(const std::string& name) const { return colors.contains(name); }

    void Activate();
    // Sorts the gradients by name and tells the colour, then the font listeners.
    void Refresh();
    // Authoring edits of the colours or fonts announce themselves the same way.
    void SetColor(const std::string& name, engine::Color color);
    void SetFont(const std::string& name, std::shared_ptr<engine::Font> font);
    void RenameColor(const std::string& from, const std::string& to);

private:
    // Listeners ask again at every theme change: a missing name warns once.
    void WarnMissing(const std::string& name) const;
    mutable std::set<std::string> _warnedNames;
};

// Gives its image, label and sprite renderer the theme colour or gradient of its name, again
// whenever the theme changes or the name is set.
class UIColorListener : public TavikBehavior {
public:
    UIColorListener() = default;
    UIColorListener(const UIColorListener& other)
        : TavikBehavior(other), _colorName(other._colorName), _gradientColorSelection(other._gradientColorSelection) {}

    const std::string& ColorName() const { return _colorName; }
    void set_ColorName(const std::string& name);
    int gradientColorSelection() const { return _gradientColorSelection; }
    // A theme colour name; others warn "Gradient name '<name>' is not valid!".
    void SetColor(const std::string& name);
    // The first gradient whose name contains `gradientName`; 0 whole material, 1 colour A, 2 colour B.
    void SetGradient(const std::string& gradientName, int colorSelection);
    void OnColorChanged();

    void OnCreate() override;
    void OnDestroyed() override;

    // Authoring: the name and selection before the component is created.
    void Configure(const std::string& colorName, int gradientColorSelection = 0) {
        _colorName = colorName;
        _gradientColorSelection = gradientColorSelection;
    }

private:
    bool ColorChange(UITheme& theme);
    bool GradientChange(UITheme& theme);
    bool IsGradient(const std::shared_ptr<engine::Material>& material) const;
    void FindParts();

    std::string _colorName;
    int _gradientColorSelection = 0;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::shared_ptr<engine::Material> _spriteInitialMaterial;
    engine::Event<>::Token _subscription{};
};

// Gives its label the theme font of its name.
class UIFontListener : public TavikBehavior {
public:
    UIFontListener() = default;
    UIFontListener(const UIFontListener& other) : TavikBehavior(other), _fontName(other._fontName) {}

    const std::string& FontName() const { return _fontName; }
    void set_FontName(const std::string& name);
    void OnFontChanged();

    void OnCreate() override;
    void OnDestroyed() override;

private:
    std::string _fontName = "Default";
    engine::Ref<engine::Text> _text;
    engine::Event<>::Token _subscription{};
};

// A pair of a name and a colour, for authored lists.
struct UIColor {
    std::string name;
    engine::Color color;
};

// Shows the game's icon in its image.
class GetIconSprite : public TavikBehavior {
public:
    GetIconSprite() = default;
    GetIconSprite(const GetIconSprite& other) = default;
    void SetIcon();
    void OnCreate() override;

private:
    engine::Ref<engine::Image> _image;
};

// Writes the application's version into its label.
class VersionNumberText : public engine::Behaviour {
public:
    void OnCreate() override;
};

}  // namespace game

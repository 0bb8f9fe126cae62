/*
 * Looks up named colours, fonts and gradients for UI parts and repaints those parts when the theme
 * changes. Activate stores the theme in BaseGameData, then Refresh raises the shared change
 * events, and the listeners answer by reading their own name again from the active theme. A colour
 * listener tries its name as a colour, unless a gradient carries it, and then as a gradient from
 * BaseGameData's list. Listeners also paint on creation if a theme is active; outside play,
 * Refresh and the setters raise no events.
 */
#include "ui/views/UITheme.h"

#include "core/BaseGameData.h"
#include "util/TavikExtensions.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {
namespace {

// Compared with a squared distance over four channels, so it allows about 1e-5 in a single
// channel; one 8-bit step, 1/255, squares to about 1.5e-5 and counts as different.
constexpr float kSameColor = 1e-10f;

bool SameColor(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < kSameColor;
}

// GetColor answers a missing name with all zeros, so a theme colour stored as all zeros counts as
// missing too.
bool IsClear(engine::Color c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0; }

engine::Color WithAlpha(engine::Color c, float alpha) {
    c.a = alpha;
    return c;
}

UITheme* ActiveTheme() {
    BaseGameData* data = BaseGameData::Instance();
    return data ? data->UITheme.Get() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------------ UITheme

engine::Color UITheme::GetColor(const std::string& name) const {
    auto it = colors.find(name);
    if (it != colors.end()) return it->second;
    WarnMissing(name);
    return engine::Color(0, 0, 0, 0);
}

std::shared_ptr<engine::Font> UITheme::GetFont(const std::string& name) const {
    auto it = fonts.find(name);
    if (it != fonts.end()) return it->second;
    engine::Log::Warning("The font '" + name + "' wasn't found!", this);
    return nullptr;
}

const std::vector<std::shared_ptr<engine::Material>>* UITheme::gradients() const {
    BaseGameData* data = gameData ? gameData.Get() : BaseGameData::Instance();
    return data ? &data->UIGradients : nullptr;
}

std::shared_ptr<engine::Material> UITheme::GetGradient(const std::string& name) const {
    const auto* list = gradients();
    if (!list) return nullptr;
    for (const auto& material : *list)
        if (material && material->name == name) return material;
    WarnMissing(name);
    return nullptr;
}

void UITheme::WarnMissing(const std::string& name) const {
    // The insert reports true for a name not yet in the set, so repeated lookups of a missing name
    // log once; colours and gradients share the set.
    if (_warnedNames.insert(name).second) engine::Log::Warning("The color '" + name + "' wasn't found!", this);
}

void UITheme::Activate() {
    if (!gameData) gameData = engine::Ref<BaseGameData>(BaseGameData::Instance());
    BaseGameData* data = gameData.Get();
    if (!data) return;
    // Must precede Refresh: listeners find the theme through BaseGameData, so events raised
    // earlier would repaint them from the old one.
    data->UITheme = engine::Ref<UITheme>(this);
    Refresh();
}

void UITheme::Refresh() {
    // The maps keep their names sorted, so only the gradients need ordering.
    if (BaseGameData* data = gameData.Get(); data && !data->UIGradients.empty()) {
        // Null materials sort as an empty name, towards the front. SetGradient depends on this
        // order, as it takes the first partial match.
        std::stable_sort(data->UIGradients.begin(), data->UIGradients.end(),
                         [](const auto& a, const auto& b) { return (a ? a->name : "") < (b ? b->name : ""); });
    }
    if (engine::Application::isPlaying()) {
        OnColorChanged.Invoke();
        OnFontChanged.Invoke();
    }
}

void UITheme::SetColor(const std::string& name, engine::Color color) {
    colors[name] = color;
    if (engine::Application::isPlaying()) OnColorChanged.Invoke();
}

void UITheme::SetFont(const std::string& name, std::shared_ptr<engine::Font> font) {
    fonts[name] = std::move(font);
    if (engine::Application::isPlaying()) OnFontChanged.Invoke();
}

void UITheme::RenameColor(const std::string& from, const std::string& to) {
    auto it = colors.find(from);
    if (it == colors.end()) return;
    // Copied before the erase, which invalidates the iterator. SetColor then raises the event, and
    // listeners still holding the old name look for the colour by value in ColorChange.
    const engine::Color color = it->second;
    colors.erase(it);
    SetColor(to, color);
}

// ------------------------------------------------------------------------ UIColorListener

void UIColorListener::FindParts() {
    _image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    _text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    _spriteRenderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
}

void UIColorListener::OnCreate() {
    FindParts();
    // Owner-bound: a destroyed listener is never called.
    _subscription = UITheme::OnColorChanged.Subscribe(this, [this] { OnColorChanged(); });
    if (ActiveTheme()) OnColorChanged();
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        auto material = sprite->sharedMaterial();
        // After the refresh above the sprite may already wear a gradient; recording that as the
        // initial material would leave nothing plain to return to.
        if (material && !IsGradient(material)) _spriteInitialMaterial = material;
    }
}

void UIColorListener::OnDestroyed() { UITheme::OnColorChanged.Unsubscribe(_subscription); }

void UIColorListener::set_ColorName(const std::string& name) {
    _colorName = name;
    if (IsCreated() && ActiveTheme()) OnColorChanged();
}

bool UIColorListener::IsGradient(const std::shared_ptr<engine::Material>& material) const {
    BaseGameData* data = BaseGameData::Instance();
    if (!material || !data) return false;
    // Compares pointers, not names, so a separate copy of a gradient material does not count.
    return std::find(data->UIGradients.begin(), data->UIGradients.end(), material) != data->UIGradients.end();
}

void UIColorListener::OnColorChanged() {
    UITheme* theme = ActiveTheme();
    if (!theme || TavikExtensions::IsNullOrEmpty(_colorName)) return;
    if (!ColorChange(*theme)) GradientChange(*theme);
}

bool UIColorListener::ColorChange(UITheme& theme) {
    BaseGameData* data = BaseGameData::Instance();
    if (!data) return false;
    // A gradient with this name takes precedence over a colour; returning false hands over to
    // GradientChange.
    for (const auto& material : data->UIGradients)
        if (material && material->name == _colorName) return false;

    // A colour renamed in the theme: a listener still showing it follows the new name.
    std::optional<engine::Color> current;
    // Later parts override earlier ones, so a sprite's colour counts before an image's, and an
    // image's before a text's.
    if (engine::Text* text = _text.Get()) current = text->color();
    if (engine::Image* image = _image.Get()) current = image->color();
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) current = sprite->color;
    if (current && !theme.HasColor(_colorName)) {
        for (const auto& [name, color] : theme.colors) {
            // Alpha is compared too, and among equal colours the first name in map order wins. The
            // field is set directly because set_ColorName would start another refresh from inside
            // this one.
            if (SameColor(color, *current)) {
                _colorName = name;
                break;
            }
        }
    }

    const engine::Color color = theme.GetColor(_colorName);
    if (IsClear(color)) return false;
    if (engine::Image* image = _image.Get()) {
        // A gradient left from an earlier name would otherwise stay on the image under the flat
        // colour; other custom materials are kept.
        if (IsGradient(image->hasCustomMaterial() ? image->material() : nullptr)) image->set_material(nullptr);
        // The part keeps its own alpha: an opaque theme colour on an image at 0.4 stays at 0.4, so
        // a fade survives a theme change.
        const engine::Color target = WithAlpha(color, image->color().a);
        if (SameColor(image->color(), target)) return true;
        image->set_color(target);
    }
    if (engine::Text* text = _text.Get()) {
        const engine::Color target = WithAlpha(color, text->color().a);
        if (SameColor(text->color(), target)) return true;
        text->set_color(target);
    }
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        if (auto material = sprite->sharedMaterial()) {
            // A gradient gives way to the remembered plain material; a plain one found here is
            // remembered for GradientChange to restore.
            if (IsGradient(material)) {
                sprite->set_sharedMaterial(_spriteInitialMaterial);
            } else {
                _spriteInitialMaterial = material;
            }
        }
        const engine::Color target = WithAlpha(color, sprite->color.a);
        if (!SameColor(sprite->color, target)) sprite->color = target;
    }
    return true;
}

bool UIColorListener::GradientChange(UITheme& theme) {
    std::shared_ptr<engine::Material> gradient = theme.GetGradient(_colorName);
    if (!gradient) return false;
    const engine::Color colorA = gradient->GetColor("_ColorA");
    const engine::Color colorB = gradient->GetColor("_ColorB");
    // Selection 0 shows the gradient itself under a white tint; 1 and 2 show its first or second
    // colour flat, without the material.
    engine::Color tint = engine::Color::white();
    if (_gradientColorSelection == 1) tint = WithAlpha(colorA, 1);
    if (_gradientColorSelection == 2) tint = WithAlpha(colorB, 1);
    std::shared_ptr<engine::Material> assign = _gradientColorSelection == 0 ? gradient : nullptr;

    if (engine::Image* image = _image.Get()) {
        image->set_color(WithAlpha(tint, image->color().a));
        if ((image->hasCustomMaterial() ? image->material() : nullptr) == assign) return true;
        image->set_material(assign);
    }
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        // An image can go back to no custom material, but a sprite returns to its remembered one
        // for a flat colour.
        const std::shared_ptr<engine::Material> target = assign ? assign : _spriteInitialMaterial;
        sprite->color = WithAlpha(tint, sprite->color.a);
        auto current = sprite->sharedMaterial();
        // Has to run before the swap below, the last moment the sprite's plain material can still
        // be seen.
        if (current && current != _spriteInitialMaterial && !IsGradient(current)) _spriteInitialMaterial = current;
        if (sprite->sharedMaterial() == target) return true;
        sprite->set_sharedMaterial(target);
    }
    if (engine::Text* text = _text.Get()) {
        engine::Color labelColor = tint;
        // A text gets no gradient material; it takes the midpoint instead, so red values of 0.2
        // and 0.6 give 0.4.
        if (_gradientColorSelection == 0)
            labelColor = engine::Color((colorA.r + colorB.r) / 2, (colorA.g + colorB.g) / 2, (colorA.b + colorB.b) / 2, 1);
        labelColor = WithAlpha(labelColor, text->color().a);
        if (!SameColor(text->color(), labelColor)) text->set_color(labelColor);
    }
    return true;
}

void UIColorListener::SetColor(const std::string& name) {
    UITheme* theme = ActiveTheme();
    if (theme && theme->HasColor(name)) {
        set_ColorName(name);
        return;
    }
    engine::Log::Warning("Gradient name '" + name + "' is not valid!", this);
}

void UIColorListener::SetGradient(const std::string& gradientName, int colorSelection) {
    if (BaseGameData* data = BaseGameData::Instance()) {
        for (const auto& material : data->UIGradients) {
            // Part of a name is enough and the first match wins: with DeepSea and Sea in sorted
            // order, asking for Sea picks DeepSea.
            if (material && material->name.find(gradientName) != std::string::npos) {
                // Set before the name, because set_ColorName may repaint at once and that reads
                // the selection.
                _gradientColorSelection = colorSelection;
                set_ColorName(material->name);
                return;
            }
        }
    }
    engine::Log::Warning("Gradient name '" + gradientName + "' is not valid!", this);
}

// ------------------------------------------------------------------------ UIFontListener

void UIFontListener::OnCreate() {
    _text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    _subscription = UITheme::OnFontChanged.Subscribe(this, [this] { OnFontChanged(); });
    if (ActiveTheme()) OnFontChanged();
}

void UIFontListener::OnDestroyed() { UITheme::OnFontChanged.Unsubscribe(_subscription); }

void UIFontListener::set_FontName(const std::string& name) {
    _fontName = name;
    if (IsCreated() && ActiveTheme()) OnFontChanged();
}

void UIFontListener::OnFontChanged() {
    UITheme* theme = ActiveTheme();
    engine::Text* text = _text.Get();
    if (!theme || !text || TavikExtensions::IsNullOrEmpty(_fontName)) return;
    std::shared_ptr<engine::Font> font = theme->GetFont(_fontName);
    // A name without a font leaves the text's present font in place.
    if (font && text->font() != font) text->set_font(font);
}

// ------------------------------------------------------------------------ small parts

void GetIconSprite::OnCreate() { SetIcon(); }

void GetIconSprite::SetIcon() {
    engine::Image* image = GetComponent<engine::Image>();
    _image = engine::Ref<engine::Image>(image);
    if (!image) return;
    // Undoes the disabling below, so a later call with an icon available shows the image again.
    image->set_enabled(true);
    BaseGameData* data = BaseGameData::Instance();
    image->set_sprite(data ? data->icon : nullptr);
    // With no icon the image is hidden during play; outside play it stays enabled.
    if (!image->sprite() && engine::Application::isPlaying()) image->set_enabled(false);
}

void VersionNumberText::OnCreate() {
    if (engine::Text* text = GetComponent<engine::Text>()) text->set_text(engine::Application::version());
}

}  // namespace game

/*
 * Reads or replaces one HSV component of a colour, held directly or in a material property. Each
 * setter splits the colour into three components, swaps one and rebuilds the colour from them. The
 * material forms fetch the property, run the plain colour form and, for setters, store the result.
 */
#include "util/extensions/ColorExtensions.h"

#include "engine/render/Material.h"

namespace game::TavikExtensions {
namespace {

void ToHsv(engine::Color color, float& h, float& s, float& v) {
    engine::Color::RGBToHSV(color, h, s, v);
}

// The last argument asks for HDR output, so a value above 1 is kept instead of being cut to 1.
// Alpha has no place in HSV and is set to 1 here, which means every setter drops the alpha it was
// given.
engine::Color FromHsv(float h, float s, float v) {
    engine::Color result = engine::Color::HSVToRGB(h, s, v, true);
    result.a = 1;
    return result;
}

}  // namespace

float GetHue(engine::Color color) {
    float h, s, v;
    ToHsv(color, h, s, v);
    return h;
}

float GetSaturation(engine::Color color) {
    float h, s, v;
    ToHsv(color, h, s, v);
    return s;
}

float GetValue(engine::Color color) {
    float h, s, v;
    ToHsv(color, h, s, v);
    return v;
}

engine::Color SetHue(engine::Color& color, float hue) {
    float h, s, v;
    ToHsv(color, h, s, v);
    return color = FromHsv(hue, s, v);
}

engine::Color SetSaturation(engine::Color& color, float saturation) {
    float h, s, v;
    ToHsv(color, h, s, v);
    return color = FromHsv(h, saturation, v);
}

// Opaque or not, red (1, 0, 0) splits into hue 0, saturation 1, value 1; setting value 0.5 gives
// (0.5, 0, 0) with alpha 1.
engine::Color SetValue(engine::Color& color, float value) {
    float h, s, v;
    ToHsv(color, h, s, v);
    return color = FromHsv(h, s, value);
}

float GetHue(const engine::Material* material, const std::string& propertyName) {
    return material ? GetHue(material->GetColor(propertyName)) : 0.0f;
}

float GetSaturation(const engine::Material* material, const std::string& propertyName) {
    return material ? GetSaturation(material->GetColor(propertyName)) : 0.0f;
}

float GetValue(const engine::Material* material, const std::string& propertyName) {
    return material ? GetValue(material->GetColor(propertyName)) : 0.0f;
}

void SetHue(engine::Material* material, float hue, const std::string& propertyName) {
    if (!material) return;
    // A named local is needed because the colour setter writes through a reference; the material
    // changes only at SetColor.
    engine::Color color = material->GetColor(propertyName);
    material->SetColor(propertyName, SetHue(color, hue));
}

void SetSaturation(engine::Material* material, float saturation, const std::string& propertyName) {
    if (!material) return;
    engine::Color color = material->GetColor(propertyName);
    material->SetColor(propertyName, SetSaturation(color, saturation));
}

void SetValue(engine::Material* material, float value, const std::string& propertyName) {
    if (!material) return;
    engine::Color color = material->GetColor(propertyName);
    material->SetColor(propertyName, SetValue(color, value));
}

}  // namespace game::TavikExtensions

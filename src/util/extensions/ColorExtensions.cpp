#include "util/extensions/ColorExtensions.h"

namespace game::TavikExtensions {
namespace {

void ToHsv(engine::Color color, float& h, float& s, float& v) { engine::Color::RGBToHSV(color, h, s, v); }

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

engine::Color SetValue(engine::Color& color, float value) {
    float h, s, v;
    ToHsv(color, h, s, v);
    return color = FromHsv(h, s, value);
}

}  // namespace game::TavikExtensions

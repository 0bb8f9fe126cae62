#pragma once

#include "engine/math/Color.h"

#include <string>

namespace engine {
class Material;
}

// Colours in HSV (hexcone) of the extension library. Set forms give alpha 1 and do not clamp.
namespace game::TavikExtensions {

float GetHue(engine::Color color);
float GetSaturation(engine::Color color);
float GetValue(engine::Color color);

// Written back into `color` and returned.
engine::Color SetHue(engine::Color& color, float hue);
engine::Color SetSaturation(engine::Color& color, float saturation);
engine::Color SetValue(engine::Color& color, float value);

// The same on a material's colour property; the set forms write the result back.
float GetHue(const engine::Material* material, const std::string& propertyName = "_BaseColor");
float GetSaturation(const engine::Material* material, const std::string& propertyName = "_BaseColor");
float GetValue(const engine::Material* material, const std::string& propertyName = "_BaseColor");
void SetHue(engine::Material* material, float hue, const std::string& propertyName = "_BaseColor");
void SetSaturation(engine::Material* material, float saturation, const std::string& propertyName = "_BaseColor");
void SetValue(engine::Material* material, float value, const std::string& propertyName = "_BaseColor");

}  // namespace game::TavikExtensions

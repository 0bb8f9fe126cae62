#pragma once

#include "engine/math/Color.h"

// Colours in HSV (hexcone) of the extension library. Set forms give alpha 1 and do not clamp.
namespace game::TavikExtensions {

float GetHue(engine::Color color);
float GetSaturation(engine::Color color);
float GetValue(engine::Color color);

// Written back into `color` and returned.
engine::Color SetHue(engine::Color& color, float hue);
engine::Color SetSaturation(engine::Color& color, float saturation);
engine::Color SetValue(engine::Color& color, float value);

}  // namespace game::TavikExtensions

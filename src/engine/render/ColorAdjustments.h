/*
 * Declares the colour grading settings as volume parameters and exposes them as one list.
 */
#pragma once

#include "engine/render/VolumeComponent.h"

namespace engine {

class ColorAdjustments : public VolumeComponentOf<ColorAdjustments> {
public:
    FloatParameter postExposure{0.0f};
    FloatParameter contrast{0.0f, -100.0f, 100.0f};
    ColorParameter colorFilter{Color::white()};
    FloatParameter hueShift{0.0f, -180.0f, 180.0f};
    FloatParameter saturation{0.0f, -100.0f, 100.0f};

    const char* typeName() const override { return "ColorAdjustments"; }
    // Points at this object's own members, so the list is valid only while the object lives; new
    // parameters must be added.
    std::vector<VolumeParameterBase*> parameters() override {
        return {&postExposure, &contrast, &colorFilter, &hueShift, &saturation};
    }
};

}  // namespace engine

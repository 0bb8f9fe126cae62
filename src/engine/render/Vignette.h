/*
 * Holds the vignette's blendable settings, whose default intensity is 0.
 */
#pragma once

#include "engine/render/VolumeComponent.h"

namespace engine {

class Vignette : public VolumeComponentOf<Vignette> {
public:
    ColorParameter color{Color::black()};
    Vector2Parameter center{Vector2(0.5f, 0.5f)};
    FloatParameter intensity{0.0f, 0.0f, 1.0f};
    FloatParameter smoothness{0.2f, 0.01f, 1.0f};
    BoolParameter rounded{false};

    const char* typeName() const override { return "Vignette"; }
    // VolumeManager::Evaluate pairs the lists of two components by index, so a parameter missing
    // here would never be blended.
    std::vector<VolumeParameterBase*> parameters() override {
        return {&color, &center, &intensity, &smoothness, &rounded};
    }
};

}  // namespace engine

/*
 * Declares the bloom settings as typed parameters and hands them out as one list, through which
 * they can be handled without knowing this class.
 */
#pragma once

#include "engine/render/VolumeComponent.h"

#include <memory>

namespace engine {

// The forward declaration is enough, as a shared_ptr may point to an incomplete type.
class Texture;

class Bloom : public VolumeComponentOf<Bloom> {
public:
    FloatParameter threshold{0.9f, 0.0f, Mathf::Infinity};
    FloatParameter intensity{0.0f, 0.0f, Mathf::Infinity};
    FloatParameter scatter{0.7f, 0.0f, 1.0f};
    FloatParameter clamp{65472.0f, 0.0f, Mathf::Infinity};
    ColorParameter tint{Color::white()};
    BoolParameter highQualityFiltering{false};
    VolumeParameter<std::shared_ptr<Texture>> dirtTexture;
    FloatParameter dirtIntensity{0.0f, 0.0f, Mathf::Infinity};

    const char* typeName() const override { return "Bloom"; }
    // The pointers lead into this object and must not outlive it; a new parameter has to be added
    // here to be in the list.
    std::vector<VolumeParameterBase*> parameters() override {
        return {&threshold, &intensity, &scatter, &clamp, &tint, &highQualityFiltering, &dirtTexture, &dirtIntensity};
    }
};

}  // namespace engine

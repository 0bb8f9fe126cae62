/*
 * Declares a chromatic aberration effect with an intensity as its one parameter, exposed through
 * the same list as other volume components.
 */
#pragma once

#include "engine/render/VolumeComponent.h"

namespace engine {

class ChromaticAberration : public VolumeComponentOf<ChromaticAberration> {
public:
    FloatParameter intensity{0.0f, 0.0f, 1.0f};

    const char* typeName() const override { return "ChromaticAberration"; }
    std::vector<VolumeParameterBase*> parameters() override { return {&intensity}; }
};

}  // namespace engine

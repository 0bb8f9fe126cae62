/*
 * Groups the five settings of a lens distortion effect and lists them for generic volume code
 * through parameters(), whose pointers lead into this object and stay valid only while it lives.
 */
#pragma once

#include "engine/render/VolumeComponent.h"

namespace engine {

class LensDistortion : public VolumeComponentOf<LensDistortion> {
public:
    FloatParameter intensity{0.0f, -1.0f, 1.0f};
    FloatParameter xMultiplier{1.0f, 0.0f, 1.0f};
    FloatParameter yMultiplier{1.0f, 0.0f, 1.0f};
    Vector2Parameter center{Vector2(0.5f, 0.5f)};
    FloatParameter scale{1.0f, 0.01f, 5.0f};

    const char* typeName() const override { return "LensDistortion"; }
    std::vector<VolumeParameterBase*> parameters() override {
        return {&intensity, &xMultiplier, &yMultiplier, &center, &scale};
    }
};

}  // namespace engine

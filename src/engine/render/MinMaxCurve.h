#pragma once

#include "engine/math/Mathf.h"

namespace engine {

enum class ParticleSystemCurveMode { Constant, TwoConstants };

// A particle value: one constant, or a random pick between two constants.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0;
    float constantMin = 0;
    float constantMax = 0;

    MinMaxCurve(float value = 0) : constant(value), constantMin(value), constantMax(value) {}
    MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constant(max), constantMin(min), constantMax(max) {}

    // random01 picks between the two constants.
    float Evaluate(float random01 = 0) const {
        return mode == ParticleSystemCurveMode::Constant ? constant : Mathf::Lerp(constantMin, constantMax, random01);
    }
};

}  // namespace engine

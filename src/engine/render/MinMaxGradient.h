#pragma once

#include "engine/math/Color.h"
#include "engine/render/Gradient.h"

namespace engine {

enum class ParticleSystemGradientMode { Color, Gradient, TwoColors, RandomColor };

// A particle colour: a constant, a gradient, or a random pick between two colours.
struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    engine::Color color = engine::Color::white();
    engine::Color colorMin = engine::Color::white();
    engine::Color colorMax = engine::Color::white();
    engine::Gradient gradient;

    MinMaxGradient() = default;
    MinMaxGradient(engine::Color value) : color(value), colorMin(value), colorMax(value) {}
    MinMaxGradient(engine::Gradient value) : mode(ParticleSystemGradientMode::Gradient), gradient(std::move(value)) {}
    MinMaxGradient(engine::Color min, engine::Color max)
        : mode(ParticleSystemGradientMode::TwoColors), color(max), colorMin(min), colorMax(max) {}

    // The colour given to a new particle: `time` along the system's duration, random01 for picks.
    engine::Color Evaluate(float time, float random01 = 0) const {
        switch (mode) {
            case ParticleSystemGradientMode::Color:
                return color;
            case ParticleSystemGradientMode::Gradient:
                return gradient.Evaluate(time);
            case ParticleSystemGradientMode::TwoColors:
                return engine::Color::Lerp(colorMin, colorMax, random01);
            case ParticleSystemGradientMode::RandomColor:
                return gradient.Evaluate(random01);
        }
        return color;
    }
};

}  // namespace engine

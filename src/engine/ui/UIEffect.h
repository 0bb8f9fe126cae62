#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// A shader effect on the graphic of its object, applied to that graphic's draw while the effect
// is enabled. Switching the component on and off switches the effect.
class UIEffect : public Behaviour {
public:
    UIEffect() = default;
    UIEffect(const UIEffect&) = default;
};

// Changes the graphic's colours in the shader, texture included.
class UIColorEffect : public UIEffect {
public:
    enum class EffectMode { None, Grayscale };

    UIColorEffect() = default;
    UIColorEffect(const UIColorEffect&) = default;

    EffectMode effectMode = EffectMode::Grayscale;
    // 0: the graphic's own colours; 1: the whole effect.
    float effectFactor = 1;

    // How grey the draw is: 0 when the effect changes nothing.
    float grayscale() const;
};

// A band of light across the graphic. `location` 0 puts the band just before the graphic's
// start along its direction, 1 just past its end; while `play` is on the band sweeps from 0 to
// 1 over `duration` seconds of real time, then waits `loopDelay` seconds and starts again when
// `loop` is on.
class UIShineEffect : public UIEffect {
public:
    UIShineEffect() = default;
    UIShineEffect(const UIShineEffect&) = default;

    float location = 0.5f;
    // Of the graphic's extent along the direction.
    float width = 0.25f;
    // Degrees from the graphic's x axis (counter-clockwise) that the band moves along.
    float rotation = 135;
    // 0: a hard-edged band; 1: fading from its centre to its edges.
    float softness = 1;
    // Added to the graphic's colour at the band's centre.
    float brightness = 1;
    bool play = false;
    bool loop = true;
    float duration = 1;
    float loopDelay = 0;

    void OnEnabled() override;
    void OnFrame() override;

private:
    float _time = 0;
};

}  // namespace engine

/*
 * Defines five post-processing entries, each pairing its own fields with the parameters of one
 * volume component. The pairs are listed in `Parameters()`, which PostProcessDataOf walks to read
 * the volume, to list the keys and to start the animations. A field left out of that list is
 * neither read nor animated.
 */
#pragma once

#include "feedback/effects/PostProcessManager.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Bloom.h"
#include "engine/render/ChromaticAberration.h"
#include "engine/render/ColorAdjustments.h"
#include "engine/render/LensDistortion.h"
#include "engine/render/Vignette.h"

#include <tuple>

namespace game {

class BloomData : public PostProcessDataOf<BloomData, engine::Bloom> {
public:
    // These defaults are placeholders: the first Initialise overwrites them with the volume's
    // values, and they remain only if the component can't be found.
    float threshold = 0;
    float intensity = 0;
    float scatter = 0;
    float dirtIntensity = 0;
    engine::Color tint = engine::Color::white();

    static auto Parameters() {
        // The first string is the key looked up in the entry's override states, the second the id
        // its animation runs under. With "threshold" switched on, the volume's threshold moves
        // from the resting value to this entry's field under "BloomThreshold". The field's type
        // picks the animated type, so `tint` runs as a colour and the rest as floats.
        return std::tuple{Param("threshold", "BloomThreshold", &BloomData::threshold, &engine::Bloom::threshold),
                          Param("intensity", "BloomIntensity", &BloomData::intensity, &engine::Bloom::intensity),
                          Param("scatter", "BloomScatter", &BloomData::scatter, &engine::Bloom::scatter),
                          Param("dirtIntensity", "BloomDirtIntensity", &BloomData::dirtIntensity, &engine::Bloom::dirtIntensity),
                          Param("tint", "BloomTint", &BloomData::tint, &engine::Bloom::tint)};
    }
};

class ChromaticAberrationData : public PostProcessDataOf<ChromaticAberrationData, engine::ChromaticAberration> {
public:
    float intensity = 0;

    static auto Parameters() {
        // The key "intensity" also occurs in other effects, which is fine because each entry
        // searches its own states. Ids must differ across effects, since all animations are
        // started with the same owner. This id has no "Intensity" suffix, so code that looks it up
        // must use it as written.
        return std::tuple{Param("intensity", "ChromaticAberration", &ChromaticAberrationData::intensity,
                                &engine::ChromaticAberration::intensity)};
    }
};

class ColorAdjustmentsData : public PostProcessDataOf<ColorAdjustmentsData, engine::ColorAdjustments> {
public:
    float postExposure = 0;
    float contrast = 0;
    engine::Color colorFilter = engine::Color::clear();
    float hueShift = 0;
    float saturation = 0;

    static auto Parameters() {
        using C = engine::ColorAdjustments;
        using D = ColorAdjustmentsData;
        // Each row ties field and parameter by member pointer, not by position. Reordering rows
        // changes only the order of `Keys()` and the order in which animations start.
        return std::tuple{Param("postExposure", "ColorAdjustmentsPostExposure", &D::postExposure, &C::postExposure),
                          Param("contrast", "ColorAdjustmentsContrast", &D::contrast, &C::contrast),
                          Param("colorFilter", "ColorAdjustmentsColorFilter", &D::colorFilter, &C::colorFilter),
                          Param("hueShift", "ColorAdjustmentsHueShift", &D::hueShift, &C::hueShift),
                          Param("saturation", "ColorAdjustmentsSaturation", &D::saturation, &C::saturation)};
    }
};

class VignetteData : public PostProcessDataOf<VignetteData, engine::Vignette> {
public:
    engine::Color color = engine::Color::clear();
    engine::Vector2 center;
    float intensity = 0;
    float smoothness = 0;

    static auto Parameters() {
        using C = engine::Vignette;
        // `center` is animated as one Vector2 under one id, so x and y can't be switched on
        // separately. To move only x from a resting (0.5, 0.5), the entry needs a target such as
        // (0.2, 0.5).
        return std::tuple{Param("color", "VignetteColor", &VignetteData::color, &C::color),
                          Param("center", "VignetteCenter", &VignetteData::center, &C::center),
                          Param("intensity", "VignetteIntensity", &VignetteData::intensity, &C::intensity),
                          Param("smoothness", "VignetteSmoothness", &VignetteData::smoothness, &C::smoothness)};
    }
};

class LensDistortionData : public PostProcessDataOf<LensDistortionData, engine::LensDistortion> {
public:
    float intensity = 0;
    engine::Vector2 center;
    float scale = 0;

    static auto Parameters() {
        using C = engine::LensDistortion;
        // A new parameter needs both a field above and a row here; reading, key listing and
        // animation then pick it up without further code.
        return std::tuple{Param("intensity", "LensDistortionIntensity", &LensDistortionData::intensity, &C::intensity),
                          Param("center", "LensDistortionCenter", &LensDistortionData::center, &C::center),
                          Param("scale", "LensDistortionScale", &LensDistortionData::scale, &C::scale)};
    }
};

}  // namespace game

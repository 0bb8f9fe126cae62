/*
 * Builds property tweens by handing Tweens::ToProperty a target, a getter, a setter, the end value
 * and the duration. The lambdas get the object passed in at each call instead of capturing its
 * pointer, so the target argument is the one link to it.
 */
#pragma once

// Tween shortcuts for cameras, lights and materials. Each object is its tweens' target, so
// Tweens::Kill(object) reaches them and a destroyed object ends them quietly.

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

#include <string>

namespace engine::TweenShortcuts {

// No start value is passed; the getter is the tween's only source for it.
inline Tween FieldOfView(Camera* camera, float end, float duration) {
    return Tweens::ToProperty(
        camera, [](Camera& c) { return c.fieldOfView; }, [](Camera& c, float v) { c.fieldOfView = v; }, end,
        duration);
}

inline Tween OrthoSize(Camera* camera, float end, float duration) {
    return Tweens::ToProperty(
        camera, [](Camera& c) { return c.orthographicSize; }, [](Camera& c, float v) { c.orthographicSize = v; },
        end, duration);
}

inline Tween BackgroundColor(Camera* camera, Color end, float duration) {
    return Tweens::ToProperty(
        camera, [](Camera& c) { return c.backgroundColor; }, [](Camera& c, Color v) { c.backgroundColor = v; }, end,
        duration);
}

inline Tween Intensity(Light* light, float end, float duration) {
    return Tweens::ToProperty(
        light, [](Light& l) { return l.intensity; }, [](Light& l, float v) { l.intensity = v; }, end, duration);
}

inline Tween LightColor(Light* light, Color end, float duration) {
    return Tweens::ToProperty(
        light, [](Light& l) { return l.color; }, [](Light& l, Color v) { l.color = v; }, end, duration);
}

// The lambdas capture the property name by value, because they outlive this call and a reference
// to the caller's string could dangle. The tween writes to the given material itself, so each
// renderer sharing it changes too; pass the result of Renderer::material() to affect one renderer.
inline Tween MaterialColor(Material* material, const std::string& property, Color end, float duration) {
    return Tweens::ToProperty(
        material, [property](Material& m) { return m.GetColor(property); },
        [property](Material& m, Color v) { m.SetColor(property, v); }, end, duration);
}

inline Tween MaterialFloat(Material* material, const std::string& property, float end, float duration) {
    return Tweens::ToProperty(
        material, [property](Material& m) { return m.GetFloat(property); },
        [property](Material& m, float v) { m.SetFloat(property, v); }, end, duration);
}

}  // namespace engine::TweenShortcuts

/*
 * Stores sorted colour and alpha keys and samples the two lists separately at a time. SetKeys
 * makes sure neither list is empty, which Sample relies on when it reads the first and last key.
 */
#include "engine/render/Gradient.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    if (colorKeys.size() > 8 || alphaKeys.size() > 8) {
        Log::Warning("Gradient.SetKeys: at most 8 colour and 8 alpha keys are kept");
        // Cut before sorting, so the first 8 as given stay, not the 8 earliest.
        if (colorKeys.size() > 8) colorKeys.resize(8);
        if (alphaKeys.size() > 8) alphaKeys.resize(8);
    }
    // Stable, so keys sharing a time keep their given order and can form a hard step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    _colorKeys = colorKeys.empty() ? std::vector<GradientColorKey>{{Color::white(), 0}} : std::move(colorKeys);
    _alphaKeys = alphaKeys.empty() ? std::vector<GradientAlphaKey>{{1, 0}} : std::move(alphaKeys);
}

namespace {
template <class Key, class Get>
auto Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get) {
    // Times before the first key take its value, and times past the last key take the last one's.
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            // Fixed holds the key that ends the interval: with keys at 0.2 and 0.6, a time of 0.4
            // gives the key at 0.6, where Blend would mix both by half.
            if (mode == GradientMode::Fixed) return get(keys[i]);
            const float span = keys[i].time - keys[i - 1].time;
            const float u = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * u;
        }
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    const float t = Mathf::Clamp01(time);
    Color c = Sample(_colorKeys, t, mode, [](const GradientColorKey& k) { return k.color; });
    // Replaces the alpha that came with the colour keys, so only the alpha keys decide it.
    c.a = Sample(_alphaKeys, t, mode, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace engine

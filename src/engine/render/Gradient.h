#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode { Blend, Fixed };

// Colour over 0..1 from colour keys and alpha keys, evaluated separately. Without keys it is
// opaque white.
class Gradient {
public:
    GradientMode mode = GradientMode::Blend;

    // Keys are kept sorted by time; at most 8 of each (the first 8 are kept).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> _colorKeys{{Color::white(), 0}, {Color::white(), 1}};
    std::vector<GradientAlphaKey> _alphaKeys{{1, 0}, {1, 1}};
};

}  // namespace engine

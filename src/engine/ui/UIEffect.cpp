/*
 * Computes the grey amount of a colour effect and advances the shine band's location each frame.
 */
#include "engine/ui/UIEffect.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace engine {

float UIColorEffect::grayscale() const {
    return effectMode == EffectMode::Grayscale ? Mathf::Clamp01(effectFactor) : 0.0f;
}

void UIShineEffect::OnEnabled() { _time = 0; }

void UIShineEffect::OnFrame() {
    if (!play) return;
    _time += Time::unscaledDeltaTime();
    // The floor prevents a division by zero when the duration is zero.
    const float sweep = std::max(duration, 1e-4f);
    if (_time >= sweep + std::max(loopDelay, 0.0f) && loop) _time = 0;
    location = Mathf::Clamp01(_time / sweep);
}

}  // namespace engine

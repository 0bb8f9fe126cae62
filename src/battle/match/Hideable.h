#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace game {

// Scenery that fades out while it hides the player's captain; its fading materials use the
// shader "Morvane/Hideable" and its float "_Alpha".
class Hideable : public TavikBehavior {
public:
    static constexpr float Alpha = 0;
    static constexpr float Duration = 0.2f;
    static constexpr const char* ShaderName = "Morvane/Hideable";

    Hideable() = default;
    Hideable(const Hideable& other) : TavikBehavior(other) {}

    void OnFirstFrame() override;
    void SetVisibility(bool visible);
    void SetAlpha(float alpha);
    float currentAlpha() const { return _currentAlpha; }

private:
    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
    engine::Tween _tween;
    float _currentAlpha = 1;
};

}  // namespace game

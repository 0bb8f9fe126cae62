#pragma once

#include "core/TavikBehavior.h"
#include "core/TavikLayerMask.h"

#include "engine/core/LayerMask.h"
#include "engine/tween/Tween.h"

namespace game {

// A see-through circle around the player's captain, drawn from global shader values and faded
// in while scenery lies between the camera and the captain.
class GlobalHideable : public TavikBehavior {
public:
    static constexpr int RefreshTickRate = 2;
    static constexpr float Duration = 0.2f;

    GlobalHideable() = default;
    GlobalHideable(const GlobalHideable& other)
        : TavikBehavior(other), layerMask(other.layerMask), radius(other.radius), outlineSize(other.outlineSize) {}

    // Layers that block the view.
    engine::LayerMask layerMask;
    // Circle radius at player scale 1.
    float radius = 0.2f;
    float outlineSize = 0.02f;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void SetupGlobalFloat();
    void SetVisibility(bool visible);
    void SetAlpha(float alpha);
    float currentAlpha() const { return _currentAlpha; }

private:
    int _refreshTick = RefreshTickRate;
    engine::Tween _tween;
    float _currentAlpha = 1;
};

}  // namespace game

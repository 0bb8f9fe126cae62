#pragma once

#include "characters/camera/BaseCameraComponent.h"

#include "engine/math/Vector2.h"

namespace game {

// Moves the spring's local z with a two-finger pinch (and the mouse wheel in the editor), kept
// within `zoomRange` (x the nearest, y the farthest).
class BaseCameraPinchZoom : public BaseCameraComponent {
public:
    BaseCameraPinchZoom() = default;
    BaseCameraPinchZoom(const BaseCameraPinchZoom& other) = default;

    engine::Vector2 zoomRange{-20, -60};
    float wheelSensitivity = 5;
    float touchSensitivity = 0.1f;

    // The spring's local z (0 without spring); writes are kept within the range.
    float Zoom() const;
    void set_Zoom(float value);
    bool IsPinching() const { return _isPinching; }

    bool CanExecute() override { return componentEnabled; }
    void OnFrame() override;
    virtual void Wheel();
    virtual void Pinch();

protected:
    float _previousPinch = -1;
    bool _isPinching = false;
};

}  // namespace game

#pragma once

#include "characters/camera/BaseCameraComponent.h"

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

namespace game {

class CaptainController;

// Pulls the follow camera's spring back as the pack grows and the merge level rises.
class CameraZoom : public BaseCameraComponent {
public:
    CameraZoom() = default;
    CameraZoom(const CameraZoom& other) = default;

    // Share of the way to the wanted spring distance taken per frame.
    float lerp = 0.03f;
    // Spring local z by pack size plus half the merge level.
    engine::AnimationCurve springCurve = engine::AnimationCurve::Linear(0, -10, 100, -25);

    void OnFrame() override;
    void SetSpring(float value);

private:
    engine::Ref<CaptainController> _captain;
};

}  // namespace game

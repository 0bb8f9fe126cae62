#pragma once

#include "feedback/FeedbackData.h"

#include "engine/math/Vector3.h"

namespace game {

// Shakes or punches the camera rig's shake transform.
class ScreenshakeData : public FeedbackDataClone<ScreenshakeData> {
public:
    enum class ShakeType { Shake = 0, Punch = 1 };

    ShakeType shakeType = ShakeType::Shake;
    float duration = 0.5f;
    // Per-axis strength of a shake, or the punch vector, in the shake transform's local units.
    engine::Vector3 strength{1, 1, 0};
    int vibrato = 10;
    float randomness = 90;
    bool timeScaleIndependent = true;

    void PreExecute() override {}
    void Execute() override;
    void OnGlobalSettings(FeedbackObject*) override {}
};

}  // namespace game

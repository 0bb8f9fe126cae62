#pragma once

#include "feedback/FeedbackData.h"

#include "engine/platform/HapticPreset.h"

namespace game {

// A haptic pulse: a preset, or a continuous haptic with the preset as its fallback.
class VibrationData : public FeedbackDataClone<VibrationData> {
public:
    engine::HapticPreset hapticType = engine::HapticPreset::Selection;
    bool stopContinuousHaptic = true;
    bool continuous = false;
    float intensity = 0;
    float sharpness = 0;
    // 0 or less plays the preset instead.
    float duration = 0;

    void PreExecute() override {}
    void Execute() override;
    void OnGlobalSettings(FeedbackObject*) override {}
};

}  // namespace game

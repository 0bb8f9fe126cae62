#pragma once

#include "engine/platform/HapticPreset.h"

#include <vector>

namespace engine {

struct HapticRecord {
    enum class Kind { Preset, Continuous, StopContinuous };
    Kind kind = Kind::Preset;
    // The preset played, or the fallback preset of a continuous haptic.
    HapticPreset preset = HapticPreset::None;
    float intensity = 0;
    float sharpness = 0;
    float duration = 0;
};

// The haptics service. This machine has no actuator: each call is recorded and logged, and
// nothing else happens.
class Haptics {
public:
    static void PlayPreset(HapticPreset preset);
    // Intensity and sharpness are clamped to 0..1, a negative or non-finite duration counts as 0;
    // `fallbackPreset` is what a device without continuous haptics would play instead.
    static void PlayContinuous(float intensity, float sharpness, float duration,
                               HapticPreset fallbackPreset = HapticPreset::None);
    static void StopContinuous();

    static std::vector<HapticRecord> RecordForTests();
    static void ClearRecordForTests();
};

}  // namespace engine

#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The haptics service's presets.
enum class HapticPreset {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

// "Selection", "LightImpact"...
std::string_view HapticPresetName(HapticPreset preset);
// An exact-case name ("Success") or a preset's number ("1"); nothing for any other text,
// numbers without a preset included.
std::optional<HapticPreset> ParseHapticPreset(std::string_view text);

}  // namespace engine

/*
 * Converts haptic presets to text and back, using one name table whose positions double as the
 * numeric values.
 */
#include "engine/platform/HapticPreset.h"

#include <array>
#include <charconv>

namespace engine {
namespace {

// The order must match the enum's values, since both functions convert between index and preset by
// a cast.
constexpr std::array<std::string_view, 10> kNames = {
    "Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
    "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None",
};

}  // namespace

std::string_view HapticPresetName(HapticPreset preset) {
    auto index = static_cast<size_t>(preset);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

std::optional<HapticPreset> ParseHapticPreset(std::string_view text) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) return static_cast<HapticPreset>(i);
    int number = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Trailing characters fail here, so "1x" is refused; "10" parses but fails the range check
    // below.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if (number < 0 || number >= static_cast<int>(kNames.size())) return std::nullopt;
    return static_cast<HapticPreset>(number);
}

}  // namespace engine

#include "lanlink/companion/VibrationReceiver.h"

#include "lanlink/companion/CompanionLog.h"

#include "engine/platform/HapticPreset.h"
#include "engine/platform/Haptics.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/NumberParse.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace game {
namespace {

constexpr const char* kTag = "VibrationReceiver";

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

std::optional<float> Number(std::string_view text, float max) {
    float value = 0;
    if (!engine::TryParseFloat(text, engine::CultureInfo::Current(), value)) return std::nullopt;
    if (!std::isfinite(value) || value < 0 || value > max) return std::nullopt;
    return value;
}

}  // namespace

void VibrationReceiver::ReceiveHapticData(const std::string& text) {
    const std::optional<engine::HapticPreset> preset = engine::ParseHapticPreset(text);
    if (!preset) {
        CompanionLog::Error(kTag, "Unknown haptic preset \"" + CompanionLog::Quote(text) + "\"; nothing played");
        return;
    }
    engine::Haptics::PlayPreset(*preset);
}

void VibrationReceiver::ReceiveContinuousHapticData(const std::string& text) {
    CompanionLog::Info(kTag, "ReceiveContinuousHapticData " + CompanionLog::Quote(text));
    const std::vector<std::string_view> pieces = Split(text, '-');
    if (pieces.size() < 4) {
        CompanionLog::Error(kTag, "A continuous haptic needs intensity, sharpness, duration and preset; nothing played");
        return;
    }
    for (size_t i = 0; i < 4; ++i) CompanionLog::Info(kTag, CompanionLog::Quote(std::string(pieces[i])));
    const std::optional<float> intensity = Number(pieces[0], 1);
    const std::optional<float> sharpness = Number(pieces[1], 1);
    const std::optional<float> duration = Number(pieces[2], kMaxContinuousDuration);
    const std::optional<engine::HapticPreset> preset = engine::ParseHapticPreset(pieces[3]);
    if (!intensity || !sharpness || !duration || !preset) {
        CompanionLog::Error(kTag, "Refused the continuous haptic \"" + CompanionLog::Quote(text) +
                                      "\": intensity and sharpness must lie in 0..1, the duration in 0..30 s, "
                                      "and the preset must be a known name");
        return;
    }
    engine::Haptics::PlayContinuous(*intensity, *sharpness, *duration, *preset);
}

void VibrationReceiver::StopContinuousHaptic() {
    CompanionLog::Info(kTag, "StopContinuousHaptic ");
    engine::Haptics::StopContinuous();
}

}  // namespace game

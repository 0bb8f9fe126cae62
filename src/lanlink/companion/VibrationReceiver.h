#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

// Plays the haptics a LAN server commands ("vh", "vch", "sch").
class VibrationReceiver : public engine::Behaviour {
public:
    // Longest continuous haptic a server may ask for, in seconds.
    static constexpr float kMaxContinuousDuration = 30;

    // A preset name ("Success") or its number; anything else is logged and plays nothing.
    void ReceiveHapticData(const std::string& text);
    // "intensity-sharpness-duration-preset", numbers in the current culture. Intensity and
    // sharpness lie in 0..1, the duration in 0..kMaxContinuousDuration; anything else is refused.
    void ReceiveContinuousHapticData(const std::string& text);
    void StopContinuousHaptic();
};

}  // namespace game

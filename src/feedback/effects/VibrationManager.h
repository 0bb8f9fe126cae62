#pragma once

namespace game {

class FeedbackData;

// Plays haptics while the game data's vibration switch is on.
class VibrationManager {
public:
    static void Execute(FeedbackData* data);
    // The tick that confirms switching vibration on.
    static void OnVibrationEnabled();

    static void ResetForTests();

private:
    static void Initialize();
    // Binds the switch handler to the game data's current switch; the binding goes with it.
    static void BindSwitch();

    static inline bool _hasInitialized = false;
};

}  // namespace game

#include "feedback/effects/VibrationManager.h"

#include "core/BaseGameData.h"
#include "feedback/effects/VibrationData.h"

#include "engine/platform/Haptics.h"

namespace game {

namespace {
// The switch the handler is bound to; the binding is owned by it.
engine::Ref<TavikBool> boundSwitch;

bool VibrationOn() {
    BaseGameData* data = BaseGameData::Instance();
    return !data || !data->vibrationEnabled || data->vibrationEnabled->value();
}
}  // namespace

void VibrationManager::BindSwitch() {
    BaseGameData* data = BaseGameData::Instance();
    TavikBool* flag = data ? data->vibrationEnabled.Get() : nullptr;
    if (!flag || boundSwitch.Get() == flag) return;
    boundSwitch = flag;
    flag->BindListener(TavikAction(flag, [] { OnVibrationEnabled(); }));
}

void VibrationManager::Initialize() {
    // A new game data brings a new switch, which needs the handler too.
    BindSwitch();
    if (_hasInitialized) return;
    _hasInitialized = true;
    if (VibrationOn()) engine::Haptics::PlayPreset(engine::HapticPreset::Selection);
}

void VibrationManager::Execute(FeedbackData* feedbackData) {
    Initialize();
    auto* data = dynamic_cast<VibrationData*>(feedbackData);
    if (!data || !VibrationOn()) return;
    if (data->stopContinuousHaptic) engine::Haptics::StopContinuous();
    if (data->continuous && data->duration > 0) {
        engine::Haptics::PlayContinuous(data->intensity, data->sharpness, data->duration, data->hapticType);
        return;
    }
    engine::Haptics::PlayPreset(data->hapticType);
}

void VibrationManager::OnVibrationEnabled() {
    if (VibrationOn()) engine::Haptics::PlayPreset(engine::HapticPreset::Selection);
}

void VibrationManager::ResetForTests() {
    _hasInitialized = false;
    boundSwitch.Reset();
}

}  // namespace game

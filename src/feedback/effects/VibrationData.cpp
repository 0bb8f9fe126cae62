#include "feedback/effects/VibrationData.h"

#include "feedback/effects/VibrationManager.h"

namespace game {

void VibrationData::Execute() { VibrationManager::Execute(this); }

}  // namespace game

/*
 * Saves a layer mask as its int value and rebuilds the mask on load; Smart variables are not
 * written.
 */
#include "core/TavikLayerMask.h"

#include "core/TavikPreferences.h"

namespace game {

void TavikLayerMask::Save() {
    if (type == TavikVarType::Smart) return;
    engine::PlayerPrefs::SetInt(PreferenceKey(), _runtimeValue.value);
}

void TavikLayerMask::FetchSavedValue() {
    if (auto stored = ReadStoredInt(*this)) _savedValue.value = engine::LayerMask(*stored);
}

}  // namespace game

/*
 * Persists an int in PlayerPrefs; Smart variables are not written, and a failed read changes
 * nothing.
 */
#include "core/TavikInt.h"

#include "core/TavikPreferences.h"

namespace game {

void TavikInt::Save() {
    if (type == TavikVarType::Smart) return;
    engine::PlayerPrefs::SetInt(PreferenceKey(), _runtimeValue);
}

void TavikInt::FetchSavedValue() {
    if (auto stored = ReadStoredInt(*this)) _savedValue.value = *stored;
}

}  // namespace game

/*
 * Persists a boolean as the int 1 or 0; on load only 1 means true, so 2 reads false.
 */
#include "core/TavikBool.h"

#include "core/TavikPreferences.h"

namespace game {

void TavikBool::Save() {
    if (type == TavikVarType::Smart) return;
    engine::PlayerPrefs::SetInt(PreferenceKey(), _runtimeValue ? 1 : 0);
}

void TavikBool::FetchSavedValue() {
    if (auto stored = ReadStoredInt(*this)) _savedValue.value = *stored == 1;
}

}  // namespace game

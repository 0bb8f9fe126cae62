/*
 * Persists a float in PlayerPrefs; Smart variables are not written, and a failed read changes
 * nothing.
 */
#include "core/TavikFloat.h"

#include "core/TavikPreferences.h"

namespace game {

void TavikFloat::Save() {
    if (type == TavikVarType::Smart) return;
    engine::PlayerPrefs::SetFloat(PreferenceKey(), _runtimeValue);
}

void TavikFloat::FetchSavedValue() {
    if (auto stored = ReadStoredFloat(*this)) _savedValue.value = *stored;
}

}  // namespace game

/*
 * Stores text as a plain preference string rather than a JSON record; an absent or mistyped entry
 * leaves the saved value unchanged.
 */
#include "core/TavikString.h"

#include "core/TavikPreferences.h"

namespace game {

void TavikString::Save() {
    if (type == TavikVarType::Smart) return;
    engine::PlayerPrefs::SetString(PreferenceKey(), _runtimeValue);
}

void TavikString::FetchSavedValue() {
    if (auto stored = ReadStoredString(*this)) _savedValue.value = *stored;
}

}  // namespace game

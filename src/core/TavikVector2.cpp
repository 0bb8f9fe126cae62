/*
 * Saves a two-component vector as preference text and reads it back into the saved value.
 */
#include "core/TavikVector2.h"

#include "core/TavikPreferences.h"
#include "core/TavikVectorStoredForm.h"

namespace game {

void TavikVector2::Save() {
    if (type == TavikVarType::Smart) return;
    engine::PlayerPrefs::SetString(PreferenceKey(), WriteVectorText({_runtimeValue.x, _runtimeValue.y}));
}

void TavikVector2::FetchSavedValue() {
    auto stored = ReadStoredString(*this);
    // Missing or malformed text leaves _savedValue as it was; both components are assigned only
    // after a successful read.
    if (!stored) return;
    auto components = ReadVectorText(*stored, 2, *this);
    if (!components) return;
    _savedValue.value.x = (*components)[0];
    _savedValue.value.y = (*components)[1];
}

}  // namespace game

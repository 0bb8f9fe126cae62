/*
 * Saves a three-component vector as preference text and reads it back into the saved value.
 */
#include "core/TavikVector3.h"

#include "core/TavikPreferences.h"
#include "core/TavikVectorStoredForm.h"

namespace game {

void TavikVector3::Save() {
    // Smart variables are never written to the preferences here.
    if (type == TavikVarType::Smart) return;
    engine::PlayerPrefs::SetString(PreferenceKey(), WriteVectorText({_runtimeValue.x, _runtimeValue.y, _runtimeValue.z}));
}

void TavikVector3::FetchSavedValue() {
    auto stored = ReadStoredString(*this);
    if (!stored) return;
    auto components = ReadVectorText(*stored, 3, *this);
    // Without exactly three parts, none of the saved components is touched.
    if (!components) return;
    _savedValue.value.x = (*components)[0];
    _savedValue.value.y = (*components)[1];
    _savedValue.value.z = (*components)[2];
}

}  // namespace game

/*
 * Saves a LevelState as text and loads it by exact, case-sensitive name; a missing, mismatched or
 * unknown value leaves the saved value as it was.
 */
#include "core/TavikLevelState.h"

#include "core/TavikPreferences.h"

#include "engine/core/Log.h"

namespace game {

void TavikLevelState::Save() {
    if (type == TavikVarType::Smart) return;
    engine::PlayerPrefs::SetString(PreferenceKey(), Traits::InvariantText(_runtimeValue));
}

void TavikLevelState::FetchSavedValue() {
    auto stored = ReadStoredString(*this);
    if (!stored) return;
    if (auto parsed = ParseEnumName<LevelState>(*stored)) {
        _savedValue.value = *parsed;
        return;
    }
    engine::Log::Warning("Stored value " + PreferenceKey() + " names no LevelState and was ignored: " + LogQuote(*stored), this);
}

}  // namespace game

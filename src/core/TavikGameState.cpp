/*
 * Saves a GameState as text and loads it by exact name, so after an enumerator is renamed, a value
 * stored under the old name is ignored with a warning.
 */
#include "core/TavikGameState.h"

#include "core/TavikPreferences.h"

#include "engine/core/Log.h"

namespace game {

void TavikGameState::Save() {
    if (type == TavikVarType::Smart) return;
    engine::PlayerPrefs::SetString(PreferenceKey(), Traits::InvariantText(_runtimeValue));
}

void TavikGameState::FetchSavedValue() {
    auto stored = ReadStoredString(*this);
    if (!stored) return;
    if (auto parsed = ParseEnumName<GameState>(*stored)) {
        _savedValue.value = *parsed;
        return;
    }
    engine::Log::Warning("Stored value " + PreferenceKey() + " names no GameState and was ignored: " + LogQuote(*stored), this);
}

}  // namespace game

/*
 * Stores a scene variable as its bare path instead of the base class's JSON record, and rebuilds
 * the default, saved and runtime copies from paths. Save and FetchSavedValue have to agree on this
 * plain text form, because both ordinary loading and the remote draw go through them.
 */
#include "core/TavikSceneReference.h"

#include "core/TavikPreferences.h"

#include "engine/core/Log.h"

namespace game {

void TavikSceneReference::ResetRuntimeToDefault() { _runtimeValue = SceneReference(_defaultValue.ScenePath()); }

void TavikSceneReference::Save() {
    if (type == TavikVarType::Smart) return;
    engine::PlayerPrefs::SetString(PreferenceKey(), _runtimeValue.ScenePath());
}

void TavikSceneReference::FetchSavedValue() {
    // Emptied first, so an absent, mistyped or blank record leaves an empty path. LoadPreferences
    // takes that as the sign to use the default.
    _savedValue.value = SceneReference(std::string());
    auto stored = ReadStoredString(*this);
    if (stored && !IsBlankFormat(*stored)) _savedValue.value = SceneReference(*stored);
}

void TavikSceneReference::LoadPreferences() {
    // Without a key the runtime value stays as Load's reset left it, at the default path.
    if (type != TavikVarType::SmartSaved || !engine::PlayerPrefs::HasKey(PreferenceKey())) return;
    FetchSavedValue();
    if (IsBlankFormat(_savedValue.value.ScenePath())) _savedValue.value = SceneReference(_defaultValue.ScenePath());
    _runtimeValue = SceneReference(_savedValue.value.ScenePath());
    if (debug) engine::Log::Info("Loading " + _runtimeValue.ScenePath() + " for " + name, this);
}

void TavikSceneReference::SetDefaultToPreferences() { _defaultValue = SceneReference(_savedValue.value.ScenePath()); }

void TavikSceneReference::LoadRemoteVar() {
    LoadRemoteCandidates([this](const SceneReference& stored) { _runtimeValue = SceneReference(stored.ScenePath()); },
                         [this](const SceneReference& drawn) {
                             _runtimeValue = SceneReference(drawn.ScenePath());
                             if (debug) engine::Log::Info("Choosing " + drawn.ScenePath() + " for " + name, this);
                             if (type != TavikVarType::Smart) Save();
                         });
    RecordRemoteChoice(name, value().SceneName());
}

}  // namespace game

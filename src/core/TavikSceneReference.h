#pragma once

#include "core/SceneReference.h"
#include "core/TavikVar.h"

namespace game {

// Stored as the scene path. Runtime and saved values are copies built from paths, so a loaded
// reference has a path and an empty name until a complete reference is written.
class TavikSceneReference : public TavikVar<SceneReference> {
public:
    using TavikVar::TavikVar;

    void ResetRuntimeToDefault() override;
    void Save() override;
    void FetchSavedValue() override;
    void LoadPreferences() override;
    void SetDefaultToPreferences() override;

protected:
    void LoadRemoteVar() override;
    std::string LogText(const SceneReference& shown) const override { return shown.ScenePath(); }
};

}  // namespace game

#pragma once

#include "core/SceneReference.h"

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

class BaseGameData;

// The authored lists of level and environment scenes the level loader maps level numbers to.
class LevelList : public engine::Asset {
public:
    static constexpr const char* LoopingFolderName = "Looping";
    static constexpr const char* OnboardingFolderName = "Onboarding";
    static constexpr const char* EnvironmentFolderName = "Environment";

    // Raised by authoring tools only.
    static engine::Event<> OnRefresh;

    using engine::Asset::Asset;
    ~LevelList() override = default;

    SceneReference mainScene;
    bool overrideOnboardingByReference = false;
    engine::Ref<LevelList> onboardingReference;
    std::vector<SceneReference> onboardingLevels;
    bool shuffle = false;
    bool shuffleFirstLoop = false;
    bool shuffleInEditor = false;
    bool overrideLoopingByReference = false;
    engine::Ref<LevelList> loopingReference;
    // Written at run time by the game flow.
    int loopCount = 0;
    // Play order; reordered in place by the shuffle.
    std::vector<SceneReference> loopingLevels;
    bool automaticEnvironmentLoading = true;
    bool overrideZoningLevelsCount = false;
    int zoningLevelsCount = 5;
    bool overrideEnvironmentByReference = false;
    engine::Ref<LevelList> environmentReference;
    std::vector<SceneReference> environmentScenes;
    SceneReference forcedLevel;
    SceneReference forcedEnvironment;
    std::vector<SceneReference> excludedLevels;
    // The authored order of the looping levels, source of every shuffle.
    std::vector<SceneReference> _initialLoopingLevels;
    std::vector<SceneReference> _initialOnboardingLevels;
    std::vector<SceneReference> _initialEnvironmentScenes;

    void GetGameData();
    // Makes this list the game data's level list.
    void Activate();

    // Checks the authored copy of the looping levels: a copy that does not hold the same entries
    // is reported and replaced by the looping levels, so a shuffle never draws a level that is
    // not in the list nor leaves a slot unfilled. An empty copy is filled silently.
    void OnAssetEnabled() override;

private:
    engine::Ref<BaseGameData> gameData;
};

}  // namespace game

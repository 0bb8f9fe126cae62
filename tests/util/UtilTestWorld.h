#pragma once

#include "core/BaseGameData.h"
#include "core/GameData.h"
#include "core/TavikEvent.h"
#include "util/ObjectPooler.h"
#include "util/StartupHooks.h"
#include "util/TavikCoroutiner.h"
#include "util/TavikUtilities.h"

#include "engine/core/Asset.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"

#include <string>

namespace utiltest {

inline void ResetUtilStatics() {
    game::TavikCoroutiner::ResetForTests();
    game::ObjectPooler::ResetForTests();
    game::TavikUtilities::ResetForTests();
    game::BaseGameData::SetInstance(nullptr);
}

// A headless engine with the start-up hooks registered, optionally a game data asset with its
// quit and level-loading events, and a loaded scene "Util/Main" (which runs the hooks).
class UtilWorld {
public:
    explicit UtilWorld(bool withGameData = true) {
        ResetUtilStatics();
        game::RegisterStartupHooks();
        if (withGameData) {
            gameData = engine::AssetRegistry::Create<game::GameData>("GameData");
            gameData->onGameQuit = engine::AssetRegistry::Create<game::TavikEvent>("onGameQuit");
            gameData->onLevelLoading = engine::AssetRegistry::Create<game::TavikEvent>("onLevelLoading");
            gameData->IsQuitting = true;  // the start-up hook must clear it
        }
        LoadScene("Util/Main");
    }
    ~UtilWorld() { ResetUtilStatics(); }
    UtilWorld(const UtilWorld&) = delete;
    UtilWorld& operator=(const UtilWorld&) = delete;

    static engine::Scene LoadScene(const std::string& path,
                                   engine::LoadSceneMode mode = engine::LoadSceneMode::Single) {
        if (!engine::SceneManager::IsSceneRegistered(path)) engine::SceneManager::RegisterScene(path, [](engine::Scene) {});
        return engine::SceneManager::LoadScene(path, mode);
    }

    engine::testing::TestEngine engine;
    game::GameData* gameData = nullptr;
};

}  // namespace utiltest

#pragma once

#include "ContentTestWorld.h"

#include "core/GameData.h"
#include "core/TavikGameState.h"
#include "feedback/currency/CurrencyManager.h"

#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"

namespace content::testing {

// The game as it runs: the authored content, booted from the boot scene. Start() plays the
// frames up to the first match.
class RunningGame {
public:
    RunningGame() {
        ResetFrameworkStatics();
        game::CurrencyManager::ResetForTests();
        game::RegisterStartupHooks();
        Register();
        data = game::GameData::Instance();
    }
    ~RunningGame() { game::CurrencyManager::ResetForTests(); }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    // Loads the boot scene; the next frames run the start-up.
    void Boot() { engine::SceneManager::LoadScene(BootScenePath()); }
    // False when the first match has not begun within the frames a boot takes.
    bool Start() {
        Boot();
        return engine.StepUntil([this] { return data->gameState->value() == game::GameState::Playing; }, 600);
    }

    engine::testing::TestEngine engine;
    game::GameData* data = nullptr;
};

}  // namespace content::testing

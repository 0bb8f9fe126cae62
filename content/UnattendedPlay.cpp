#include "content/UnattendedPlay.h"

#include "content/Content.h"

#include "core/BaseGameData.h"
#include "core/BaseGameManager.h"
#include "ui/views/UIView.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace content {
namespace {

bool LevelReady() {
    game::BaseGameData* data = game::BaseGameData::Instance();
    return data && !game::TavikBool::ValueOf(data->isLoadingLevel);
}

// The boot screen has handed over and the first level is loaded.
bool GameReady() {
    return game::BaseGameManager::Instance() && !engine::SceneManager::GetSceneByName(BootScenePath()).IsValid() &&
           LevelReady();
}

}  // namespace

void UnattendedPlay::OnFirstFrame() { StartRoutine(Play()); }

engine::Routine UnattendedPlay::Play() {
    co_await engine::Until([] { return GameReady(); });
    while (_levelsPlayed < levelCount) {
        co_await engine::Until([] { return LevelReady(); });
        game::BaseGameManager* manager = game::BaseGameManager::Instance();
        if (!manager) break;
        manager->StartLevel();
        game::UIView::Show(manager->gameView);
        co_await engine::Seconds(levelSeconds);
        if (!(manager = game::BaseGameManager::Instance())) break;
        manager->LevelComplete();
        co_await engine::NextFrame();
        if (!(manager = game::BaseGameManager::Instance())) break;
        manager->MainMenu();
        ++_levelsPlayed;
        engine::Log::Info("Unattended play: " + std::to_string(_levelsPlayed) + " of " + std::to_string(levelCount) +
                          " levels played");
    }
    co_await engine::Until([] { return LevelReady(); });
    engine::Application::Quit();
}

}  // namespace content

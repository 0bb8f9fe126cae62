#include "content/GameRun.h"

#include "content/Content.h"
#include "content/UnattendedPlay.h"

#include "core/BaseGameData.h"
#include "core/RemoteDataSettings.h"
#include "util/StartupHooks.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <chrono>
#include <thread>

namespace content {

RunSummary RunGame(const RunOptions& options) {
    engine::EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    engineOptions.dataDir = options.dataDir;
    engine::Engine::Initialize(engineOptions);
    game::RegisterStartupHooks();
    if (options.configUrl) {
        game::RemoteDataSettings::SetBaseAddress(*options.configUrl);
    } else {
        game::RemoteDataSettings::ReadEnvironment();
    }
    Register();
    engine::SceneManager::LoadScene(BootScenePath());

    engine::Ref<UnattendedPlay> player;
    std::optional<long> frameLimit = options.frames;
    if (options.playLevels > 0) {
        engine::GameObject* host = engine::GameObject::Create("UnattendedPlay");
        engine::DontDestroyOnLoad(host);
        UnattendedPlay* play = host->AddComponent<UnattendedPlay>();
        play->levelCount = options.playLevels;
        play->levelSeconds = options.levelSeconds;
        player = engine::Ref<UnattendedPlay>(play);
        if (!frameLimit) frameLimit = 600 + static_cast<long>(options.playLevels) * static_cast<long>((options.levelSeconds + 20) * 60);
    }

    constexpr float kFrameTime = 1.0f / 60.0f;
    RunSummary summary;
    while (!engine::Application::isQuitRequested()) {
        engine::Engine::Frame(kFrameTime);
        ++summary.frames;
        if (frameLimit && summary.frames >= *frameLimit) engine::Application::Quit();
        if (!options.headless) std::this_thread::sleep_for(std::chrono::duration<float>(kFrameTime));
    }
    summary.lastScene = engine::SceneManager::GetActiveScene().name();
    summary.gameTime = engine::Time::time();
    if (game::BaseGameData* data = game::BaseGameData::Instance())
        summary.levelNumber = game::TavikInt::ValueOf(data->levelNumber);
    if (UnattendedPlay* play = player.Get()) summary.levelsPlayed = play->levelsPlayed();
    engine::Engine::Shutdown();
    return summary;
}

}  // namespace content

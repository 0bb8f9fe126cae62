#include "content/GameRun.h"

#include "content/Content.h"
#include "content/UnattendedPlay.h"

#include "core/BaseGameData.h"
#include "core/RemoteDataSettings.h"
#include "core/RemoteVariablesManager.h"
#include "core/TavikBool.h"
#include "util/StartupHooks.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

namespace content {
namespace {

std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "RequestQuit must be safe in a signal handler");

std::string BootWaitingFor() {
    if (!engine::SceneManager::GetSceneByName(BootScenePath()).IsValid()) return {};
    const game::BaseGameData* data = game::BaseGameData::Instance();
    if (!engine::FindObjectsOfType<game::RemoteVariablesManager>(true).empty() &&
        !(data && game::TavikBool::ValueOf(data->hasLoadedRemoteVariables)))
        return "the remote configuration";
    if (!engine::SceneManager::GetSceneByName(MainScenePath()).isLoaded()) return "the main scene";
    return "the first level";
}

}  // namespace

void RequestQuit() noexcept {
    quitRequested.store(true);
}

std::optional<std::string> DataFolderProblem(const std::string& path) {
    if (path.empty()) return "needs a folder";
    const std::filesystem::path folder(path);
    std::error_code ec;
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec))
        return "'" + path + "' is not a folder";
    std::filesystem::create_directories(folder, ec);
    if (ec) return "cannot create the folder '" + path + "': " + ec.message();
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot write in the folder '" + path + "': " + std::generic_category().message(errno);
    return std::nullopt;
}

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
        if (!frameLimit)
            frameLimit =
                600 + static_cast<long>(options.playLevels) * static_cast<long>((options.levelSeconds + 20) * 60);
    }

    if (!options.headless) engine::Log::Info("There is no game window yet: this run is headless, in real time");

    constexpr float kFrameTime = 1.0f / 60.0f;
    RunSummary summary;
    while (!engine::Application::isQuitRequested()) {
        if ((frameLimit && summary.frames >= *frameLimit) || quitRequested.exchange(false)) {
            engine::Application::Quit();
            break;
        }
        engine::Engine::Frame(kFrameTime);
        ++summary.frames;
        if (!options.headless) std::this_thread::sleep_for(std::chrono::duration<float>(kFrameTime));
    }
    summary.bootWaitingFor = BootWaitingFor();
    summary.lastScene = engine::SceneManager::GetActiveScene().name();
    summary.gameTime = engine::Time::time();
    if (game::BaseGameData* data = game::BaseGameData::Instance())
        summary.levelNumber = game::TavikInt::ValueOf(data->levelNumber);
    if (UnattendedPlay* play = player.Get()) summary.levelsPlayed = play->levelsPlayed();
    engine::Engine::Shutdown();
    return summary;
}

}  // namespace content

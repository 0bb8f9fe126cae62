/*
 * Runs the game from engine start to shutdown and reports what happened. RunGame sets up the
 * engine and content, optionally adds an unattended player or a view tour, and hands control to
 * RunFrames, which steps a FrameLoop until the application quits, the frame limit is reached or
 * RequestQuit has been called. The summary and screenshot are taken after the loop but before the
 * shutdown, while scenes and assets still exist. Headless runs step by a fixed time without
 * waiting, and others follow a real clock.
 */
#include "content/GameRun.h"

#include "content/Content.h"
#include "content/Levels.h"
#include "content/UnattendedPlay.h"
#include "content/ui/Hud.h"
#include "content/ui/ViewTour.h"

#include "core/BaseGameData.h"
#include "core/GameData.h"
#include "core/RemoteDataSettings.h"
#include "ui/analytics/EventCollector.h"
#include "core/RemoteVariablesManager.h"
#include "core/TavikBool.h"
#include "util/StartupHooks.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gl/Display.h"
#include "engine/render/Graphics.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>
#include <thread>

namespace content {
namespace {

// Shared by the whole process: RequestQuit sets it, and RunFrames reads and clears it between
// frames.
std::atomic<bool> quitRequested{false};
// A lock taken inside a signal handler could deadlock with the thread it interrupted, so the build
// fails where the atomic would need one.
static_assert(std::atomic<bool>::is_always_lock_free, "RequestQuit must be safe in a signal handler");

// Names the boot step still outstanding, or gives an empty string once the boot scene is gone. The
// checks follow the order of the start, so the earliest unfinished step is the one reported.
std::string BootWaitingFor() {
    if (!engine::SceneManager::GetSceneByName(BootScenePath()).IsValid()) return {};
    const game::BaseGameData* data = game::BaseGameData::Instance();
    // The configuration counts as pending only if a manager for it exists; missing game data then
    // counts as not loaded.
    if (!engine::FindObjectsOfType<game::RemoteVariablesManager>(true).empty() &&
        !(data && game::TavikBool::ValueOf(data->hasLoadedRemoteVariables)))
        return "the remote configuration";
    if (!engine::SceneManager::GetSceneByName(MainScenePath()).isLoaded()) return "the main scene";
    return "the first level";
}

}  // namespace

// Only stores a flag, so a frame in progress is finished before the run ends.
void RequestQuit() noexcept {
    quitRequested.store(true);
}

// Returns the reason the folder cannot be used, or nullopt if it can. It has a side effect: a
// missing folder is created, parents included, and stays.
std::optional<std::string> DataFolderProblem(const std::string& path) {
    if (path.empty()) return "needs a folder";
    const std::filesystem::path folder(path);
    std::error_code ec;
    // If exists itself fails it returns false with the error code set, and the create call below
    // then reports the problem.
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec))
        return "'" + path + "' is not a folder";
    std::filesystem::create_directories(folder, ec);
    if (ec) return "cannot create the folder '" + path + "': " + ec.message();
    // By writing, as the store does: an access check passes for root where writes fail (sysfs, a
    // read-only mount).
    std::string probe = (folder / ".crowdbattle-write-XXXXXX").string();
    // mkstemp replaces the X characters in place, so probe holds the real file name afterwards and
    // unlink removes exactly that file.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return "cannot write in the folder '" + path + "': " + std::generic_category().message(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

// Returns true only when a visible window was opened. A headless run opens a hidden display only
// if a screenshot is wanted, and still returns false.
bool OpenDisplay(const RunOptions& options) {
    const bool wantsPicture = !options.screenshot.empty();
    if (options.headless && !wantsPicture) return false;
    // Without a display, SDL's offscreen driver still gives a GL ES context.
    if (options.headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::DisplayOptions display;
    if (options.window) {
        display.width = options.window->width;
        display.height = options.window->height;
    }
    display.hidden = options.headless;
    // Waiting for the screen's refresh would slow a headless run, which has nobody watching.
    display.vsync = !options.headless;
    if (engine::Display::Open(display)) return !options.headless;
    if (!options.headless) engine::Log::Warning("No game window could be opened: this run is headless, in real time");
    return false;
}

void WriteScreenshot(const RunOptions& options, RunSummary& summary) {
    if (options.screenshot.empty()) return;
    // The order matters: SaveScreenshot is reached only with an open display and at least one
    // frame run, so a run with a frame limit of 0 reports a failure.
    summary.screenshotFailed =
        !engine::Display::IsOpen() || summary.frames == 0 || !engine::Display::SaveScreenshot(options.screenshot);
    if (summary.screenshotFailed) engine::Log::Error("No screenshot was written to \"" + options.screenshot + "\"");
}

// The steady clock never goes backwards when the system time is adjusted. Its starting point is
// arbitrary, so only differences between two readings mean anything.
double SteadyFrameClock::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Returns at once if the time has already passed, so a late frame is not delayed further.
void SteadyFrameClock::WaitUntil(double time) {
    const double wait = time - Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

// Runs one frame and returns the time step it was given. With a null clock that is always
// kFixedFrameTime, which keeps the steps independent of the machine's speed.
float FrameLoop::Step() {
    if (!_clock) {
        engine::Engine::Frame(kFixedFrameTime);
        return kFixedFrameTime;
    }
    // Read on every frame, so a change of the target rate takes effect on the next one. Zero or a
    // negative rate means 60, which also keeps the divisions below valid.
    const int rate = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
    const double now = _clock->Now();
    // The first frame has no previous one to measure from: it takes one frame at the target rate.
    const float realDeltaTime = _started ? static_cast<float>(std::max(0.0, now - _frameStart)) : 1.0f / static_cast<float>(rate);
    _frameStart = now;
    _started = true;
    engine::Engine::Frame(realDeltaTime);
    // The wait is measured from the frame's start, so the work counts towards it. At 60 frames a
    // second, a frame with 10 ms of work sleeps about 6.7 ms; one with 30 ms does not sleep, and
    // the next step is about 0.03 s.
    _clock->WaitUntil(_frameStart + 1.0 / rate);
    return realDeltaTime;
}

// Returns the number of frames run. Without a limit, the loop lasts until something asks for a
// quit.
long RunFrames(std::optional<long> frameLimit, FrameClock* clock) {
    FrameLoop loop(clock);
    long frames = 0;
    while (!engine::Application::isQuitRequested()) {
        // Tested before the step, so a limit of 0 runs no frame. The exchange clears the request
        // as it reads it, so it does not also end a later run in the same process.
        if ((frameLimit && frames >= *frameLimit) || quitRequested.exchange(false)) {
            engine::Application::Quit();
            break;
        }
        loop.Step();
        ++frames;
    }
    return frames;
}

RunSummary RunGame(const RunOptions& options) {
    engine::EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    engineOptions.dataDir = options.dataDir;
    engine::Engine::Initialize(engineOptions);
    // Only tests read the headless frame record.
    engine::Graphics::SetFrameRecording(false);
    game::RegisterStartupHooks();
    // An address in the options, even an empty one, takes the place of the environment's setting.
    // The analytics endpoint below follows the same rule.
    if (options.configUrl) {
        game::RemoteDataSettings::SetBaseAddress(*options.configUrl);
    } else {
        game::RemoteDataSettings::ReadEnvironment();
    }
    if (options.analyticsUrl) {
        game::AnalyticsSettings::SetEndpoint(*options.analyticsUrl);
    } else {
        game::AnalyticsSettings::ReadEnvironment();
    }
    // Everything the simulation draws comes from here, so a seed replays a whole run.
    engine::Random::InitState(static_cast<int>(options.seed ? *options.seed : std::random_device{}()));
    Register();
    // The engine is already running here, so a refused map has to shut it down before returning.
    if (!PlayOnMapFile(options.mapFile)) {
        // The refusal is logged with the file and the field; the run does not start.
        RunSummary refused;
        refused.mapRefused = true;
        engine::Engine::Shutdown();
        return refused;
    }
    engine::SceneManager::LoadScene(BootScenePath());

    engine::Ref<UnattendedPlay> player;
    // A frame count from the options is kept as it is. Otherwise an unattended run gets a cap, so
    // that it ends even if a level hangs: 3 levels of 20 seconds give 600 + 3 * (20 + 40) * 60 =
    // 11400 frames.
    std::optional<long> frameLimit = options.frames;
    if (options.playLevels > 0) {
        engine::GameObject* host = engine::GameObject::Create("UnattendedPlay");
        // The host must outlive scene changes, as the run moves from the boot scene through many
        // levels.
        engine::DontDestroyOnLoad(host);
        UnattendedPlay* play = host->AddComponent<UnattendedPlay>();
        host->AddComponent<UnattendedSkillPick>();
        play->levelCount = options.playLevels;
        play->matchSeconds = options.levelSeconds;
        if (options.startLevel) StartAtLevel(*options.startLevel);
        player = engine::Ref<UnattendedPlay>(play);
        // Room for each level's load, build, end screens and the win's delay beside the cap.
        if (!frameLimit)
            frameLimit =
                600 + static_cast<long>(options.playLevels) * static_cast<long>((options.levelSeconds + 40) * 60);
    }

    engine::Ref<ViewTour> tour;
    if (!options.view.empty()) {
        engine::GameObject* host = engine::GameObject::Create("ViewTour");
        engine::DontDestroyOnLoad(host);
        ViewTour* walker = host->AddComponent<ViewTour>();
        walker->view = options.view;
        // Lets the tour end the run by itself, so no frame limit is needed once the view has been
        // reached.
        walker->quitWhenShown = true;
        tour = engine::Ref<ViewTour>(walker);
    }

    OpenDisplay(options);

    RunSummary summary;
    SteadyFrameClock wallClock;
    // The choice depends on the option, not on whether a window opened, so a run whose window
    // failed still keeps real time.
    summary.frames = RunFrames(frameLimit, options.headless ? nullptr : &wallClock);
    WriteScreenshot(options, summary);
    if (const ViewTour* walker = tour.Get()) summary.viewMissed = !walker->shown();
    summary.bootWaitingFor = BootWaitingFor();
    summary.lastScene = engine::SceneManager::GetActiveScene().name();
    summary.gameTime = engine::Time::time();
    if (game::BaseGameData* data = game::BaseGameData::Instance())
        summary.levelNumber = game::TavikInt::ValueOf(data->levelNumber);
    if (game::GameData* data = game::GameData::Instance()) {
        summary.trophies = game::TavikInt::ValueOf(data->trophiesTotal);
        summary.crowns = game::TavikInt::ValueOf(data->crowns);
        summary.league = game::TavikInt::ValueOf(data->leagueIndex);
    }
    // Empty unless levels were to be played unattended, in which case the results are copied out
    // before the shutdown below.
    if (UnattendedPlay* play = player.Get()) {
        summary.unattended = true;
        summary.levelsPlayed = play->levelsPlayed();
        summary.won = play->Count(UnattendedPlay::Result::Win);
        summary.lost = play->Count(UnattendedPlay::Result::Loss);
        summary.unfinished = play->Count(UnattendedPlay::Result::Unfinished);
        summary.unattendedStopped = play->stopped();
        summary.matchLines = play->matchLines();
        summary.matches = play->matchStats();
    }
    engine::Engine::Shutdown();
    return summary;
}

}  // namespace content

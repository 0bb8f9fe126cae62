/*
 * Drives the program's life: Initialize opens the services, Frame runs one frame in a fixed order,
 * and Shutdown takes things down in stages. Subsystems join through stage callbacks, sorted by
 * priority, and through start-up and shutdown hooks, all kept in one shared state. Frame works out
 * the time values first, and the later steps read them through Time. Shutdown drops the callbacks
 * and hooks, so subsystems must register again for the next run.
 */
#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PublisherSdk.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace engine {
namespace {

struct StageEntry {
    int handle;
    int priority;
    Engine::StageCallback callback;
};

struct EngineState {
    bool initialized = false;
    bool headless = true;
    bool paused = false;
    double accumulator = 0;
    std::map<FrameStage, std::vector<StageEntry>> stages;
    int nextHandle = 1;
    std::vector<std::function<void()>> startupHooks;
    std::vector<std::function<void()>> shutdownHooks;
    bool startupDone = false;
    Event<Scene, LoadSceneMode>::Token sceneLoadedToken = 0;
};

EngineState& E() {
    static EngineState state;
    return state;
}

// Because of the copy, a callback added during a stage first runs the next time that stage does,
// and one removed meanwhile still runs in this pass.
void RunStage(FrameStage stage, float deltaTime) {
    auto it = E().stages.find(stage);
    if (it == E().stages.end()) return;
    std::vector<StageEntry> entries = it->second;  // a callback may add or remove callbacks
    for (auto& entry : entries) entry.callback(deltaTime);
}

// Matters for small steps: a frame of 1/3 second needs about 16 steps at 0.02, but over 3000 at
// the smallest step, 0.0001.
constexpr int kMaxPhysicsStepsPerFrame = 64;

}  // namespace

void Time::set_fixedDeltaTime(float value) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(value > 0) || !std::isfinite(value)) return;
    _fixedDeltaTime = std::max(value, 0.0001f);
}

void Time::set_maximumDeltaTime(float value) {
    if (value > 0 && std::isfinite(value)) _maximumDeltaTime = value;
}

void Time::set_timeScale(float value) {
    if (!(value >= 0) || !std::isfinite(value)) {
        Log::Warning("Time scale must be a finite value of 0 or more");
        return;
    }
    _timeScale = value;
}

void Time::ResetForTests() {
    _deltaTime = _frameDeltaTime = _unscaledDeltaTime = 0;
    _fixedDeltaTime = 0.02f;
    _maximumDeltaTime = 1.0f / 3.0f;
    _time = _unscaledTime = _fixedTime = _realtime = 0;
    _timeScale = 1;
    _frameCount = 0;
    _inFixedStep = false;
}

void Engine::Initialize(const EngineOptions& options) {
    EngineState& e = E();
    if (e.initialized) return;
    e.initialized = true;
    e.headless = options.headless;
    e.paused = false;
    e.accumulator = 0;
    e.startupDone = false;
    // The path must be set before the preferences open, as they are opened from it.
    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    PlayerPrefs::Open(Application::persistentDataPath());
    Application::ClearQuitRequest();
    Application::SetPlaying(true);
    e.sceneLoadedToken = SceneManager::sceneLoaded().Subscribe([](Scene, LoadSceneMode) {
        EngineState& state = E();
        if (state.startupDone) return;
        // Marked before the hooks run, so a hook that loads a scene does not start them again.
        // Hooks added after this point are not run.
        state.startupDone = true;
        auto hooks = state.startupHooks;
        for (auto& hook : hooks) hook();
    });
}

bool Engine::IsInitialized() { return E().initialized; }
bool Engine::IsHeadless() { return E().headless; }

// One frame, in the order every subsystem relies on.
void Engine::Frame(float realDeltaTime) {
    EngineState& e = E();
    World& world = World::Get();
    // A negative or non-finite time becomes 0, and the frame still runs in full.
    if (!(realDeltaTime >= 0) || !std::isfinite(realDeltaTime)) realDeltaTime = 0;

    // 1. Time.
    ++Time::_frameCount;
    Time::_unscaledDeltaTime = realDeltaTime;
    // The cap comes before the scale: 0.5 seconds with a cap of 1/3 and scale 2 gives about 0.67
    // of game time, while the unscaled time keeps the full 0.5.
    Time::_frameDeltaTime = std::min(realDeltaTime, Time::_maximumDeltaTime) * Time::_timeScale;
    Time::_deltaTime = Time::_frameDeltaTime;
    Time::_time += Time::_deltaTime;
    Time::_unscaledTime += realDeltaTime;
    Time::_realtime += realDeltaTime;

    // 2. Work handed over by other threads, then input.
    MainThreadDispatcher::Main().Drain();
    InputFeed::BeginFrame(realDeltaTime);
    RunStage(FrameStage::Input, Time::_deltaTime);

    // 3. First frames of behaviours enabled since the last frame.
    world.RunFirstFrames();

    // 4. Fixed steps. A zero step (time scale 0) adds nothing to the accumulator.
    e.accumulator += Time::_frameDeltaTime;
    // Read once, so a change made during a step takes effect from the next frame.
    const float fixedStep = Time::_fixedDeltaTime;
    int steps = 0;
    // A frame of 0.05 with a step of 0.02 runs two steps and leaves about 0.01 for the next frame.
    while (fixedStep > 0 && e.accumulator >= fixedStep && steps < kMaxPhysicsStepsPerFrame) {
        e.accumulator -= fixedStep;
        ++steps;
        Time::_inFixedStep = true;
        // Code inside a step sees the fixed step as its delta time; the frame's own value is put
        // back after each step, before OnFrame runs.
        Time::_deltaTime = fixedStep;
        Time::_fixedTime += fixedStep;
        world.RunPhysicsStepMoments();
        Routines::ResumePhysicsStep();
        RunStage(FrameStage::FixedBeforeStep, fixedStep);
        RunStage(FrameStage::PhysicsStep, fixedStep);
        Time::_inFixedStep = false;
        Time::_deltaTime = Time::_frameDeltaTime;
    }
    // Drops the backlog at the limit; carried over, it would make the following frames slower
    // still.
    if (steps == kMaxPhysicsStepsPerFrame) e.accumulator = 0;

    // 5. Frame updates, routines waiting for frames or time, normal-phase tweens.
    world.RunFrameMoments();
    Routines::ResumeFrame();
    RunStage(FrameStage::Update, Time::_deltaTime);

    // 6. Animation posing, late updates, late-phase tweens.
    RunStage(FrameStage::Animate, Time::_deltaTime);
    // Runs after the Animate stage, so late updates see the poses of this frame.
    world.RunLateFrameMoments();
    RunStage(FrameStage::LateUpdate, Time::_deltaTime);

    // 7. Render.
    RunStage(FrameStage::Render, Time::_deltaTime);

    // 8. End of frame: routines, deferred destruction, scene progress, the frame's preferences.
    Routines::ResumeEndOfFrame();
    PublisherSdk::Update(Time::_unscaledDeltaTime);
    world.RunEndOfFrame();
    RunStage(FrameStage::EndOfFrame, Time::_deltaTime);
    // Comes last, to take in preferences written anywhere in the frame.
    PlayerPrefs::CommitFrame();
}

// A repeated value does nothing. Preferences are saved on resuming as well as on pausing, after
// the behaviours have been told, so what they write then is included.
void Engine::SetPaused(bool paused) {
    EngineState& e = E();
    if (e.paused == paused) return;
    e.paused = paused;
    World::Get().RunAppPause(paused);
    PlayerPrefs::Save();
}

bool Engine::IsPaused() { return E().paused; }

// The order matters: quitting listeners run while objects still exist, objects go before the
// assets they may use, and hooks run after both. The second drain runs work posted during the
// teardown, before preferences are saved and closed.
void Engine::Shutdown() {
    EngineState& e = E();
    if (!e.initialized) return;
    Application::quitting().Invoke();
    // Pending requests end with a shutdown result, delivered while their owners are alive.
    Http::Shutdown();
    MainThreadDispatcher::Main().Drain();
    World::Get().Shutdown();
    AssetRegistry::Clear();
    // Copied, so a hook may add another without disturbing the loop.
    auto hooks = e.shutdownHooks;
    for (auto& hook : hooks) hook();
    MainThreadDispatcher::Main().Drain();
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    SceneManager::sceneLoaded().Unsubscribe(e.sceneLoadedToken);
    Application::SetPlaying(false);
    e.initialized = false;
    e.startupHooks.clear();
    e.shutdownHooks.clear();
    e.stages.clear();
}

int Engine::AddStageCallback(FrameStage stage, int priority, StageCallback callback) {
    EngineState& e = E();
    // The counter is not reset by Shutdown, so a handle from an earlier run does not match a new
    // callback.
    int handle = e.nextHandle++;
    auto& list = e.stages[stage];
    list.push_back({handle, priority, std::move(callback)});
    // The stable sort keeps equal priorities in the order they were added: 50, 10, 50 becomes 10,
    // first 50, second 50.
    std::stable_sort(list.begin(), list.end(), [](const StageEntry& a, const StageEntry& b) { return a.priority < b.priority; });
    return handle;
}

// A handle does not tell its stage, so all stages are searched; an unknown handle removes nothing.
void Engine::RemoveStageCallback(int handle) {
    for (auto& [stage, list] : E().stages) std::erase_if(list, [handle](const StageEntry& s) { return s.handle == handle; });
}

void Engine::AddStartupHook(std::function<void()> hook) { E().startupHooks.push_back(std::move(hook)); }

void Engine::AddShutdownHook(std::function<void()> hook) { E().shutdownHooks.push_back(std::move(hook)); }

}  // namespace engine

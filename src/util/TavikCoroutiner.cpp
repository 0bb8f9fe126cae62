/*
 * Runs routines on one shared host, so that callers need no component of their own. The static
 * starters get the host from Instance, which finds or creates it, and forward to the OnHost
 * methods. Without a host they return an empty handle and the callback never runs.
 */
#include "util/TavikCoroutiner.h"

#include "core/BaseGameData.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

#include <utility>

namespace game {

// Looks in the cache first, then among existing objects, and creates a host only while playing.
// The quitting test comes before both later steps, so shutdown does not bring up a new one.
TavikCoroutiner* TavikCoroutiner::Instance() {
    if (TavikCoroutiner* cached = _instance.Get()) return cached;
    BaseGameData* gameData = BaseGameData::Instance();
    if (!gameData || gameData->IsQuitting) return nullptr;
    auto found = engine::FindObjectsOfType<TavikCoroutiner>(false);
    if (!found.empty()) {
        _instance = found.front();
    } else if (engine::Application::isPlaying()) {
        engine::GameObject* host = engine::GameObject::Create("TavikCoroutiner");
        _instance = host->AddComponent<TavikCoroutiner>();
        // Keeps the host, and the routines running on it, across scene changes.
        engine::DontDestroyOnLoad(host);
    }
    return _instance.Get();
}

engine::RoutineHandle TavikCoroutiner::Start(engine::Routine routine) {
    TavikCoroutiner* host = Instance();
    return host ? host->StartOnHost(std::move(routine)) : engine::RoutineHandle{};
}

engine::RoutineHandle TavikCoroutiner::WaitFrames(int frames, std::function<void()> callback) {
    TavikCoroutiner* host = Instance();
    return host ? host->WaitFramesOnHost(frames, std::move(callback)) : engine::RoutineHandle{};
}

engine::RoutineHandle TavikCoroutiner::WaitDelay(float delay, bool unscaledTime, std::function<void()> callback) {
    TavikCoroutiner* host = Instance();
    return host ? host->WaitDelayOnHost(delay, unscaledTime, std::move(callback)) : engine::RoutineHandle{};
}

void TavikCoroutiner::Stop(engine::RoutineHandle handle) {
    if (!handle.IsValid()) return;
    // Stopping never creates a host: without one nothing runs.
    if (TavikCoroutiner* host = _instance.Get()) host->StopOnHost(handle);
}

void TavikCoroutiner::StopAll() {
    if (TavikCoroutiner* host = _instance.Get()) host->StopAllOnHost();
}

engine::RoutineHandle TavikCoroutiner::StartOnHost(engine::Routine routine) { return StartRoutine(std::move(routine)); }

engine::RoutineHandle TavikCoroutiner::WaitFramesOnHost(int frames, std::function<void()> callback) {
    return StartRoutine(FramesRoutine(frames, std::move(callback)));
}

engine::RoutineHandle TavikCoroutiner::WaitDelayOnHost(float delay, bool unscaledTime, std::function<void()> callback) {
    return StartRoutine(DelayRoutine(delay, unscaledTime, std::move(callback)));
}

void TavikCoroutiner::StopOnHost(engine::RoutineHandle handle) { StopRoutine(handle); }

void TavikCoroutiner::StopAllOnHost() { StopAllRoutines(); }

void TavikCoroutiner::OnCreate() {
    // The first host stays; a later one removes its whole game object.
    if (TavikCoroutiner* cached = _instance.Get(); cached && cached != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void TavikCoroutiner::ResetForTests() { _instance.Reset(); }

// A count of 3 waits for three frame ends; zero or less calls back without waiting. The callback
// is taken by value so that the suspended routine owns it.
engine::Routine TavikCoroutiner::FramesRoutine(int frames, std::function<void()> callback) {
    for (int counter = 0; counter < frames; ++counter) co_await engine::EndOfFrame();
    if (callback) callback();
}

engine::Routine TavikCoroutiner::DelayRoutine(float delay, bool unscaledTime, std::function<void()> callback) {
    if (unscaledTime) {
        co_await engine::RealSeconds(delay);
    } else {
        co_await engine::Seconds(delay);
    }
    // An empty std::function would throw when called, so it is skipped.
    if (callback) callback();
}

}  // namespace game

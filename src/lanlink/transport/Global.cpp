/*
 * Routes reports to the main thread and keeps their failures from spreading. Post picks between
 * the dispatcher and the calling thread, and both ways end in RunGuarded, which turns an exception
 * into a warning for one shared RepeatSummary. The dispatcher pointer and the switch are atomics,
 * so threads can read them without a lock.
 */
#include "lanlink/transport/Global.h"

#include <atomic>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"

namespace glimmet {

namespace {
std::atomic<engine::MainThreadDispatcher*> syncContext{nullptr};
std::atomic<bool> useSyncContextPost{true};

RepeatSummary& Warnings() {
    static RepeatSummary warnings;
    return warnings;
}
}  // namespace

engine::MainThreadDispatcher* Global::SyncContext() { return syncContext.load(); }
void Global::SetSyncContext(engine::MainThreadDispatcher* dispatcher) { syncContext.store(dispatcher); }
bool Global::UseSyncContextPost() { return useSyncContextPost.load(); }
void Global::SetUseSyncContextPost(bool value) { useSyncContextPost.store(value); }

void Global::CaptureSyncContext() {
    if (!UseSyncContextPost()) return;
    // Stores the main dispatcher only if none is set, so one given through SetSyncContext or
    // captured earlier stays.
    engine::MainThreadDispatcher* none = nullptr;
    syncContext.compare_exchange_strong(none, &engine::MainThreadDispatcher::Main());
}

void Global::RunGuarded(const std::function<void()>& task) {
    try {
        task();
    } catch (const std::exception& e) {
        WarnRepeatable(std::string("LAN link: dropped a report that failed: ") + e.what());
    } catch (...) {
        WarnRepeatable("LAN link: dropped a report that failed with an unknown error");
    }
}

void Global::WarnRepeatable(const std::string& line) { Warnings().Warn(line); }

void Global::SetWarningClockForTests(RepeatSummary::Clock clock) { Warnings().SetClock(std::move(clock)); }

void Global::Post(std::function<void()> task) {
    // Loaded once, so the test and the use see the same pointer even if another thread changes it.
    if (engine::MainThreadDispatcher* dispatcher = SyncContext()) {
        // The engine's dispatcher also catches, but logs as an error; a bad frame is a warning.
        dispatcher->Post([task = std::move(task)] { RunGuarded(task); });
    } else {
        RunGuarded(task);
    }
}

void Global::ResetForTests() {
    syncContext.store(nullptr);
    useSyncContextPost.store(true);
    // Flushed before the clock is replaced, so elapsed windows are judged by the clock still in
    // place.
    Warnings().Flush();
    Warnings().SetClock(std::chrono::steady_clock::now);
}

}  // namespace glimmet

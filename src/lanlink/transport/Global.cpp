#include "lanlink/transport/Global.h"

#include <atomic>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"

namespace glimmet {

namespace {
std::atomic<engine::MainThreadDispatcher*> syncContext{nullptr};
std::atomic<bool> useSyncContextPost{true};
}  // namespace

engine::MainThreadDispatcher* Global::SyncContext() { return syncContext.load(); }
void Global::SetSyncContext(engine::MainThreadDispatcher* dispatcher) { syncContext.store(dispatcher); }
bool Global::UseSyncContextPost() { return useSyncContextPost.load(); }
void Global::SetUseSyncContextPost(bool value) { useSyncContextPost.store(value); }

void Global::CaptureSyncContext() {
    if (!UseSyncContextPost()) return;
    engine::MainThreadDispatcher* none = nullptr;
    syncContext.compare_exchange_strong(none, &engine::MainThreadDispatcher::Main());
}

void Global::RunGuarded(const std::function<void()>& task) {
    try {
        task();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("LAN link: dropped a report that failed: ") + e.what());
    } catch (...) {
        engine::Log::Warning("LAN link: dropped a report that failed with an unknown error");
    }
}

void Global::Post(std::function<void()> task) {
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
}

}  // namespace glimmet

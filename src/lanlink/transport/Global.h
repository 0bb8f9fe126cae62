#pragma once

#include "lanlink/transport/RepeatSummary.h"

#include <functional>
#include <string>

namespace engine {
class MainThreadDispatcher;
}

namespace glimmet {

// The main-thread dispatcher through which the library's worker threads hand their reports to the
// thread that runs the game. Captured by the first Open of any end and then fixed for the process.
class Global {
public:
    static engine::MainThreadDispatcher* SyncContext();
    static void SetSyncContext(engine::MainThreadDispatcher* dispatcher);
    static bool UseSyncContextPost();
    static void SetUseSyncContextPost(bool value);

    // Called by every end's Open on the thread that opens it.
    static void CaptureSyncContext();

    // Queues task on the dispatcher when one is set, else runs it at once. Either way a task that
    // throws is logged and dropped, so nothing a peer sends can end the process.
    static void Post(std::function<void()> task);
    // Runs task here, logging and dropping what it throws.
    static void RunGuarded(const std::function<void()>& task);
    // A warning a peer can cause over and over (a bad datagram): summarised once a second per kind.
    static void WarnRepeatable(const std::string& line);

    // The clock of those summaries; ResetForTests restores the real one.
    static void SetWarningClockForTests(RepeatSummary::Clock clock);

    static void ResetForTests();
};

}  // namespace glimmet

#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from any thread to the main thread. The frame loop drains it once per frame,
// at the frame boundary before input is read, so results arrive in posting order.
class MainThreadDispatcher {
public:
    using Task = std::function<void()>;

    // Safe from any thread.
    void Post(Task task);
    // Main thread only. Tasks posted while draining run in the next drain.
    // A task that throws is logged and dropped; the others still run.
    void Drain();
    size_t PendingCount() const;

    // The engine's own dispatcher.
    static MainThreadDispatcher& Main();

private:
    mutable std::mutex _mutex;
    std::vector<Task> _tasks;
};

}  // namespace engine

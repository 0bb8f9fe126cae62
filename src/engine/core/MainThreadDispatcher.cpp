#include "engine/core/MainThreadDispatcher.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace engine {

void MainThreadDispatcher::Post(Task task) {
    std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(task));
}

void MainThreadDispatcher::Drain() {
    std::vector<Task> tasks;
    {
        std::lock_guard lock(_mutex);
        tasks.swap(_tasks);
    }
    for (auto& task : tasks) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(std::string("Main-thread task failed: ") + e.what());
        } catch (...) {
            Log::Error("Main-thread task failed with an unknown exception");
        }
    }
}

size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _tasks.size();
}

MainThreadDispatcher& MainThreadDispatcher::Main() {
    static MainThreadDispatcher dispatcher;
    return dispatcher;
}

}  // namespace engine

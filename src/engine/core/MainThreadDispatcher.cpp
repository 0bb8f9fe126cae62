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
    // Never destroyed: worker threads that live to the end of the process (the LAN link's) may
    // still post while static objects are torn down at exit.
    static MainThreadDispatcher* dispatcher = new MainThreadDispatcher();
    return *dispatcher;
}

}  // namespace engine

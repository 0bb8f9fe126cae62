#include "lanlink/transport/IoRuntime.h"

#include <exception>
#include <string>
#include <thread>
#include <vector>

#include <asio/executor_work_guard.hpp>

#include "engine/core/Log.h"

namespace glimmet {

namespace {
thread_local bool onWorker = false;

struct Runtime {
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    std::vector<std::thread> threads;

    Runtime() {
        for (int i = 0; i < IoRuntime::kThreadCount; ++i) {
            threads.emplace_back([this] {
                onWorker = true;
                // A completion that throws must not end the process; the loop goes on.
                for (;;) {
                    try {
                        context.run();
                        return;
                    } catch (const std::exception& e) {
                        engine::Log::Warning(std::string("LAN link: worker task failed: ") + e.what());
                    } catch (...) {
                        engine::Log::Warning("LAN link: worker task failed with an unknown error");
                    }
                }
            });
        }
    }
};
}  // namespace

asio::io_context& IoRuntime::Context() {
    // Deliberately never destroyed: worker threads may still be inside a completion at exit.
    static Runtime* runtime = new Runtime();
    return runtime->context;
}

bool IoRuntime::IsWorkerThread() { return onWorker; }

}  // namespace glimmet

#include "lanlink/transport/IoRuntime.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include <asio/error.hpp>
#include <asio/executor_work_guard.hpp>
#include <openssl/crypto.h>

#include "lanlink/transport/Global.h"

namespace glimmet {

namespace {
thread_local bool onWorker = false;

// Exit destroys statics and runs atexit handlers in the reverse order of their registration, so
// what a completion may reach is built before the runtime registers its stop: it is then torn down
// only after the workers are joined (the log and the serializer's registry are never destroyed).
// OpenSSL registers its own cleanup on first init; it must run after the workers have freed their
// per-thread state (with no options the init does nothing).
void BuildWhatCompletionsReach() {
    OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
    static_cast<void>(std::system_category());
    static_cast<void>(std::generic_category());
    static_cast<void>(asio::error::get_misc_category());
    static_cast<void>(asio::error::get_netdb_category());
    static_cast<void>(asio::error::get_addrinfo_category());
}

struct Runtime {
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    std::vector<std::thread> threads;
    // A forked child has none of the workers; it must not wait for them at its exit.
    const pid_t owner = ::getpid();
    std::atomic<bool> stopped{false};

    Runtime() {
        BuildWhatCompletionsReach();
        for (int i = 0; i < IoRuntime::kThreadCount; ++i) threads.emplace_back([this] { Work(); });
    }

    void Work() {
        onWorker = true;
        // A completion that throws must not end the process; the loop goes on.
        for (;;) {
            try {
                context.run();
                break;
            } catch (const std::exception& e) {
                Global::WarnRepeatable(std::string("LAN link: worker task failed: ") + e.what());
            } catch (...) {
                Global::WarnRepeatable("LAN link: worker task failed with an unknown error");
            }
        }
        // Frees this thread's OpenSSL state here rather than in a thread-exit destructor; it must go
        // before OpenSSL's own cleanup, which frees only the state of the thread that runs it.
        OPENSSL_thread_stop();
    }

    // At exit: completions still running finish, queued ones are dropped (their owners are being
    // torn down), and no worker outlives the statics it reaches.
    void Stop() {
        if (::getpid() != owner) return;
        work.reset();
        context.stop();
        for (std::thread& thread : threads) {
            if (!thread.joinable()) continue;
            // exit called from a completion: that worker is the thread now tearing the process down.
            if (thread.get_id() == std::this_thread::get_id()) {
                thread.detach();
            } else {
                thread.join();
            }
        }
        stopped = true;
    }
};

Runtime& TheRuntime() {
    // Never destroyed: objects torn down after the stop may still post to the context.
    static Runtime* runtime = [] {
        auto* created = new Runtime();
        std::atexit([] { TheRuntime().Stop(); });
        return created;
    }();
    return *runtime;
}
}  // namespace

asio::io_context& IoRuntime::Context() { return TheRuntime().context; }

bool IoRuntime::IsWorkerThread() { return onWorker; }

bool IoRuntime::IsStopped() { return TheRuntime().stopped.load(); }

}  // namespace glimmet

#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <system_error>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/strand.hpp>

namespace glimmet {

// The worker threads that run every socket loop, send and timer of the library. Started on first
// use and kept for the life of the process, so no completion ever outlives its context. At exit
// they are stopped and joined before the statics a completion reaches are destroyed: what is still
// queued then is dropped.
class IoRuntime {
public:
    using Strand = asio::strand<asio::io_context::executor_type>;
    static constexpr int kThreadCount = 2;

    static asio::io_context& Context();
    static Strand MakeStrand() { return asio::make_strand(Context()); }
    // True on one of the worker threads.
    static bool IsWorkerThread();
    // True once the workers are joined at exit.
    static bool IsStopped();

    // Runs work once on a worker after milliseconds; the timer keeps itself alive until then.
    template <class Work>
    static void After(std::int32_t milliseconds, Work work) {
        auto timer = std::make_shared<asio::steady_timer>(Context(), std::chrono::milliseconds(milliseconds));
        timer->async_wait([timer, work = std::move(work)](const std::error_code& error) mutable {
            if (!error) work();
        });
    }

    // Runs work on strand and waits for it, so a socket is closed before the caller goes on (a port
    // can then be bound again at once). Inline when already on the strand, or once the workers are
    // gone (an object torn down late in exit); only queued when called from another worker, which
    // must not block the pool. work must own what it touches.
    template <class Work>
    static void RunAndWait(const Strand& strand, Work work) {
        if (strand.running_in_this_thread() || IsStopped()) {
            work();
            return;
        }
        if (IsWorkerThread()) {
            asio::post(strand, std::move(work));
            return;
        }
        std::promise<void> done;
        auto finished = done.get_future();
        asio::post(strand, [&] {
            work();
            done.set_value();
        });
        finished.wait();
    }
};

}  // namespace glimmet

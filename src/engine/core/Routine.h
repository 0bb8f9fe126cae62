#pragma once

#include "engine/core/AsyncOperation.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Behaviour;

// Identifies a started routine; stays valid (and reports not running) after the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A resumable routine written as a C++20 coroutine returning Routine. It is started by a host
// (a Behaviour, or the engine with no host), runs its first step synchronously, and ends silently
// when the host is destroyed or its object deactivated. Routines are main-thread only.
// Coroutine lambdas with captures dangle once the lambda dies: pass values as parameters.
class Routine {
public:
    struct promise_type {
        uint64_t entryId = 0;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine starts it under the same host and resumes the caller when it ends.
    bool await_ready() const noexcept { return !_handle; }
    // Returns false (caller continues at once) when the awaited routine ended in its first step.
    bool await_suspend(Handle caller);
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

private:
    Handle _handle;
};

namespace detail {
enum class WaitKind { None, Frames, ScaledTime, RealTime, EndOfFrame, PhysicsStep, Condition, Operation, Child };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    int frames = 0;
    double seconds = 0;
    std::function<bool()> condition;  // resume when it returns true
    std::shared_ptr<AsyncOperation> operation;
};

// Parks the awaiting routine with the scheduler.
void Park(uint64_t entryId, WaitRequest request);
}  // namespace detail

// Awaiters. Each has a user-written constructor so that g++ 12 builds them safely inside co_await.
class WaitAwaiter {
public:
    explicit WaitAwaiter(detail::WaitRequest request) : _request(std::move(request)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller) { detail::Park(caller.promise().entryId, std::move(_request)); }
    void await_resume() const noexcept {}

private:
    detail::WaitRequest _request;
};

// Resume after the frame updates of the next frame.
WaitAwaiter NextFrame();
// Resume after `count` frames (0 or less behaves as one frame).
WaitAwaiter Frames(int count);
// Scaled game time: under time scale 0 it never elapses.
WaitAwaiter Seconds(float seconds);
// Unscaled time.
WaitAwaiter RealSeconds(float seconds);
// Resume at the end of the current frame, after rendering.
WaitAwaiter EndOfFrame();
// Resume in the next physics step, after the physics-step moments and before the world steps.
WaitAwaiter NextPhysicsStep();
WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation);

// Predicates must be trivially destructible (capture by reference, pointer or value of scalars):
// g++ 12 destroys non-trivial temporaries inside co_await twice.
template <class Predicate>
WaitAwaiter Until(Predicate predicate) {
    static_assert(std::is_trivially_destructible_v<Predicate>,
                  "capture by reference, pointer or scalar in routine predicates");
    detail::WaitRequest request;
    request.kind = detail::WaitKind::Condition;
    request.condition = [predicate]() mutable { return static_cast<bool>(predicate()); };
    return WaitAwaiter(std::move(request));
}

template <class Predicate>
WaitAwaiter While(Predicate predicate) {
    static_assert(std::is_trivially_destructible_v<Predicate>,
                  "capture by reference, pointer or scalar in routine predicates");
    detail::WaitRequest request;
    request.kind = detail::WaitKind::Condition;
    request.condition = [predicate]() mutable { return !static_cast<bool>(predicate()); };
    return WaitAwaiter(std::move(request));
}

// Wait on a condition held in a std::function (built outside the co_await expression).
WaitAwaiter UntilCondition(std::function<bool()> condition);

// The scheduler behind every routine.
class Routines {
public:
    // Starts with no host: ends only when stopped or finished.
    static RoutineHandle Start(Routine routine);
    static RoutineHandle Start(Behaviour* host, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAll(const Behaviour* host);
    static bool IsRunning(RoutineHandle handle);
    static int RunningCount();

    // Frame-loop entry points.
    static void ResumePhysicsStep();
    static void ResumeFrame();
    static void ResumeEndOfFrame();
    // Destroys every routine (quit, test reset).
    static void Shutdown();
};

}  // namespace engine

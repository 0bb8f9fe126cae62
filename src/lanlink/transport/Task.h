#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace glimmet {

// The completion of an asynchronous operation of the library (a send, a broadcast). Completed on a
// worker thread; the main thread polls IsCompleted or binds Then, and never has to block.
template <class T>
class Task {
public:
    Task() : _state(std::make_shared<State>()) {}

    static Task FromResult(T value) {
        Task task;
        task.SetResult(std::move(value));
        return task;
    }
    static Task FromException(std::exception_ptr error) {
        Task task;
        task.SetException(std::move(error));
        return task;
    }

    bool IsCompleted() const {
        std::lock_guard lock(_state->mutex);
        return _state->done;
    }
    bool IsFaulted() const {
        std::lock_guard lock(_state->mutex);
        return _state->done && _state->error != nullptr;
    }
    // Blocks until completed (never call it on the main thread for a send that needs the main
    // thread); rethrows the operation's error.
    T Get() const {
        std::unique_lock lock(_state->mutex);
        _state->completed.wait(lock, [this] { return _state->done; });
        if (_state->error) std::rethrow_exception(_state->error);
        return *_state->value;
    }
    bool WaitFor(std::chrono::milliseconds timeout) const {
        std::unique_lock lock(_state->mutex);
        return _state->completed.wait_for(lock, timeout, [this] { return _state->done; });
    }
    std::exception_ptr Error() const {
        std::lock_guard lock(_state->mutex);
        return _state->error;
    }

    // Runs on the completing thread, or at once when already completed.
    void Then(std::function<void(const Task&)> continuation) const {
        {
            std::lock_guard lock(_state->mutex);
            if (!_state->done) {
                _state->continuations.push_back(std::move(continuation));
                return;
            }
        }
        continuation(*this);
    }

    void SetResult(T value) const { Complete(std::move(value), nullptr); }
    void SetException(std::exception_ptr error) const { Complete(std::nullopt, std::move(error)); }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable completed;
        bool done = false;
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<std::function<void(const Task&)>> continuations;
    };

    void Complete(std::optional<T> value, std::exception_ptr error) const {
        std::vector<std::function<void(const Task&)>> continuations;
        {
            std::lock_guard lock(_state->mutex);
            if (_state->done) return;
            _state->done = true;
            _state->value = std::move(value);
            _state->error = std::move(error);
            continuations.swap(_state->continuations);
        }
        _state->completed.notify_all();
        for (auto& continuation : continuations) continuation(*this);
    }

    std::shared_ptr<State> _state;
};

}  // namespace glimmet

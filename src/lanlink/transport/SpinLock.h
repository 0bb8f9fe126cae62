#pragma once

#include <atomic>
#include <thread>

namespace glimmet {

// Held only for one queue operation; satisfies Lockable for std::lock_guard.
class SpinLock {
public:
    void lock() {
        while (_flag.test_and_set(std::memory_order_acquire)) {
            while (_flag.test(std::memory_order_relaxed)) std::this_thread::yield();
        }
    }
    bool try_lock() { return !_flag.test_and_set(std::memory_order_acquire); }
    void unlock() { _flag.clear(std::memory_order_release); }

private:
    std::atomic_flag _flag;
};

}  // namespace glimmet

/*
 * Recycles vectors through queues chosen by length, in steps of eight elements. Rent rounds a
 * request up to a queue and allocates when that queue is empty; Return rounds the array's length
 * down to find its queue. One spin lock guards all the queues.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "lanlink/serializer/Exceptions.h"
#include "lanlink/transport/ArrayPool.h"
#include "lanlink/transport/SpinLock.h"

namespace glimmet {

// Size-stepped first-in first-out queues: queue i holds arrays of i * 8 elements.
// Each queue keeps at most maxArraysPerBucket arrays; further returns are let go.
template <class T>
class SimpleArrayPool final : public ArrayPool<T> {
public:
    // Gives index (4098 + 7) >> 3 = 513, hence 514 queues, the last for arrays of 4104 elements.
    static constexpr std::int32_t kDefaultMaxArrayLength = 4098;
    static constexpr std::int32_t kDefaultMaxArraysPerBucket = 256;

    // _buckets is sized from the already clamped _maxArrayLength, so that member must stay
    // declared before it.
    explicit SimpleArrayPool(std::int32_t maxArrayLength = kDefaultMaxArrayLength,
                             std::int32_t maxArraysPerBucket = kDefaultMaxArraysPerBucket)
        : _maxArrayLength(std::max<std::int32_t>(0, maxArrayLength)),
          _maxArraysPerBucket(maxArraysPerBucket),
          _buckets(static_cast<std::size_t>(calculateIndexFromSize(_maxArrayLength)) + 1) {}

    std::int32_t MaxArrayLength() const { return _maxArrayLength; }
    std::int32_t MaxArraysPerBucket() const { return _maxArraysPerBucket; }

    // A request for 13 maps to index 2 and gets 16 elements; zero or less maps to index 0. A
    // reused array keeps its old contents unless it was returned with clearArray.
    std::optional<std::vector<T>> Rent(std::int32_t minimumLength) override {
        if (minimumLength > _maxArrayLength) return std::nullopt;
        const std::int32_t index = calculateIndexFromSize(std::max<std::int32_t>(0, minimumLength));
        {
            std::lock_guard lock(_spinlock);
            auto& queue = _buckets[static_cast<std::size_t>(index)];
            if (!queue.empty()) {
                std::vector<T> array = std::move(queue.front());
                queue.pop_front();
                return array;
            }
        }
        // Allocated after the lock is released, so other threads do not spin meanwhile.
        return std::vector<T>(static_cast<std::size_t>(calculateSizeFromIndex(index)));
    }

    void Return(std::vector<T>&& array, bool clearArray = false) override {
        if (clearArray) std::fill(array.begin(), array.end(), T{});
        // Rounded down, so a queue never holds an array shorter than the size it promises.
        const std::size_t index = array.size() >> 3;
        // With the default limit, 4112 elements or more are refused, as 4112 >> 3 = 514 is past
        // the last queue.
        if (index >= _buckets.size()) {
            throw ArgumentOutOfRangeException("array", "Index was outside the bounds of the array.");
        }
        std::lock_guard lock(_spinlock);
        auto& queue = _buckets[index];
        // A cap of zero or less means no limit. On a full queue the array is not moved from, so it
        // stays with the caller.
        if (_maxArraysPerBucket > 0 && queue.size() >= static_cast<std::size_t>(_maxArraysPerBucket)) return;
        queue.push_back(std::move(array));
    }

    static constexpr std::int32_t calculateIndexFromSize(std::int32_t size) { return (size + 7) >> 3; }
    static constexpr std::int32_t calculateSizeFromIndex(std::int32_t index) { return index * 8; }

private:
    std::int32_t _maxArrayLength;
    std::int32_t _maxArraysPerBucket;
    std::vector<std::deque<std::vector<T>>> _buckets;
    SpinLock _spinlock;
};

}  // namespace glimmet

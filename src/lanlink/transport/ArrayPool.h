#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace glimmet {

template <class T>
class SimpleArrayPool;

// Lends arrays for frames being built or received, so a message does not allocate an array.
template <class T>
class ArrayPool {
public:
    virtual ~ArrayPool() = default;

    // At least minimumLength elements, or nullopt when the request is above the pool's largest size.
    virtual std::optional<std::vector<T>> Rent(std::int32_t minimumLength) = 0;
    // Only arrays that Rent of this pool handed out.
    virtual void Return(std::vector<T>&& array, bool clearArray = false) = 0;

    static std::unique_ptr<ArrayPool<T>> Create();
    static std::unique_ptr<ArrayPool<T>> Create(std::int32_t maxArrayLength, std::int32_t maxArraysPerBucket);
};

}  // namespace glimmet

#include "lanlink/transport/SimpleArrayPool.h"

namespace glimmet {

template <class T>
std::unique_ptr<ArrayPool<T>> ArrayPool<T>::Create() {
    return std::make_unique<SimpleArrayPool<T>>();
}

template <class T>
std::unique_ptr<ArrayPool<T>> ArrayPool<T>::Create(std::int32_t maxArrayLength, std::int32_t maxArraysPerBucket) {
    return std::make_unique<SimpleArrayPool<T>>(maxArrayLength, maxArraysPerBucket);
}

}  // namespace glimmet

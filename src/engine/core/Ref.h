#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <type_traits>

namespace engine {

namespace detail {

class RefBase;

// While an object hierarchy is being copied, every handle copied into the new objects is
// recorded so that handles pointing inside the source can be pointed at the copy afterwards.
class RefTracking {
public:
    static void Begin();
    static void Track(RefBase* ref);
    static void Untrack(RefBase* ref);
    // Ends the recording and rewrites recorded handles through `remap`.
    static void End(const std::function<ObjectHandle(ObjectHandle)>& remap);
    static bool active;
};

class RefBase {
public:
    ObjectHandle handle() const { return _handle; }

protected:
    RefBase() = default;
    explicit RefBase(ObjectHandle h) : _handle(h) {}
    RefBase(const RefBase& other) : _handle(other._handle) {
        if (RefTracking::active) RefTracking::Track(this);
    }
    RefBase& operator=(const RefBase& other) {
        _handle = other._handle;
        return *this;
    }
    ~RefBase() {
        if (RefTracking::active) RefTracking::Untrack(this);
    }
    ObjectHandle _handle;
    friend class RefTracking;
};

}  // namespace detail

// A non-owning reference to an engine object that reads as empty once the object is destroyed
// ("destroyed equals none"). A handle to a reused slot never resolves to the newer object.
template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object ? static_cast<const Object*>(object)->GetHandle() : ObjectHandle{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        Object* object = Object::Resolve(_handle);
        if constexpr (std::is_same_v<std::remove_const_t<T>, Object>)
            return object;
        else
            return static_cast<T*>(object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { _handle = {}; }

    // Two references are equal when they name the same object or are both empty.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
};

// Resolves with a checked downcast.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const noexcept {
        auto h = ref.handle();
        return std::hash<unsigned long long>()((static_cast<unsigned long long>(h.index) << 32) | h.generation);
    }
};

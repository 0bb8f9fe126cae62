#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <array>
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace game {

// The object a callback calls into: an engine object (held by Ref, so a destroyed one reads as
// absent), an ordinary object (shared, so it outlives the binding), or none for a static callback.
class CallbackTarget {
public:
    CallbackTarget() = default;
    explicit CallbackTarget(const engine::Object* managed) : _managed(managed), _isManaged(true) {}
    explicit CallbackTarget(std::shared_ptr<const void> plain) : _plain(std::move(plain)) {}

    bool IsManaged() const { return _isManaged; }
    // Absent: no object, or a destroyed engine object.
    bool IsAbsent() const { return _isManaged ? !_managed : _plain == nullptr; }
    const engine::Object* Managed() const { return _managed.Get(); }

    bool operator==(const CallbackTarget& other) const {
        if (_isManaged != other._isManaged) return false;
        return _isManaged ? _managed.handle() == other._managed.handle() : _plain == other._plain;
    }

private:
    engine::Ref<const engine::Object> _managed;
    std::shared_ptr<const void> _plain;
    bool _isManaged = false;
};

// A callable with its target. Two callbacks are equal when they call the same operation on the
// same target: a member function or free function is identified by its pointer, a lambda by the
// callback it was first wrapped in (copies of that callback compare equal).
// An instance callback is dead once its target is absent; a static callback never is.
template <class... Args>
class TavikCallback {
public:
    TavikCallback() = default;

    // Static: a free function.
    TavikCallback(void (*function)(Args...)) {
        if (!function) return;
        _invoke = [function](Args... args) { function(std::forward<Args>(args)...); };
        _key = KeyOf(typeid(function), &function, sizeof(function));
    }

    // Static: a lambda or function object with no target.
    template <class F>
        requires(std::invocable<F&, Args...> && !std::same_as<std::remove_cvref_t<F>, TavikCallback>)
    static TavikCallback Static(F function) {
        TavikCallback callback;
        callback._invoke = std::move(function);
        callback._key = UniqueKey();
        return callback;
    }

    // Instance: a member function of an engine object (component, scene object, asset).
    template <class T, class R, class... P>
        requires std::derived_from<T, engine::Object> && std::invocable<R (T::*)(P...), T*, Args...>
    TavikCallback(T* owner, R (T::*method)(P...)) {
        Bind(owner, method);
    }
    template <class T, class R, class... P>
        requires std::derived_from<T, engine::Object> && std::invocable<R (T::*)(P...) const, const T*, Args...>
    TavikCallback(const T* owner, R (T::*method)(P...) const) {
        Bind(owner, method);
    }

    // Instance: a lambda owned by an engine object; dropped once the owner is destroyed.
    template <class F>
        requires std::invocable<F&, Args...>
    TavikCallback(const engine::Object* owner, F function) {
        _target = CallbackTarget(owner);
        _isInstance = true;
        _invoke = std::move(function);
        _key = UniqueKey();
    }

    // Instance: a member function of an ordinary object, kept alive by the callback.
    template <class T, class R, class... P>
        requires(!std::derived_from<T, engine::Object> && std::invocable<R (T::*)(P...), T*, Args...>)
    TavikCallback(std::shared_ptr<T> owner, R (T::*method)(P...)) {
        if (!method) return;
        T* raw = owner.get();
        _target = CallbackTarget(std::shared_ptr<const void>(owner));
        _isInstance = true;
        _invoke = [raw, method, keep = std::move(owner)](Args... args) { (raw->*method)(std::forward<Args>(args)...); };
        _key = KeyOf(typeid(method), &method, sizeof(method));
    }

    bool IsEmpty() const { return !_invoke; }
    explicit operator bool() const { return !IsEmpty(); }
    bool IsStatic() const { return !_isInstance; }
    bool HasTarget() const { return _isInstance && !_target.IsAbsent(); }
    const CallbackTarget& Target() const { return _target; }
    bool IsDead() const { return _isInstance && _target.IsAbsent(); }

    // Calls unless the callback is empty or dead (a target destroyed by an earlier callback of
    // the same dispatch is never reached).
    void operator()(Args... args) const {
        if (IsEmpty() || IsDead()) return;
        _invoke(std::forward<Args>(args)...);
    }

    bool operator==(const TavikCallback& other) const {
        if (IsEmpty() || other.IsEmpty()) return IsEmpty() && other.IsEmpty();
        return _key == other._key && _isInstance == other._isInstance && _target == other._target;
    }

private:
    struct OperationKey {
        const std::type_info* type = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> bytes{};
        uint64_t unique = 0;
        bool operator==(const OperationKey& other) const {
            return unique == other.unique && bytes == other.bytes &&
                   (type == other.type || (type && other.type && *type == *other.type));
        }
    };

    static OperationKey KeyOf(const std::type_info& type, const void* pointer, size_t size) {
        OperationKey key;
        key.type = &type;
        std::memcpy(key.bytes.data(), pointer, std::min(size, key.bytes.size()));
        return key;
    }
    static OperationKey UniqueKey() {
        static uint64_t next = 0;
        OperationKey key;
        key.unique = ++next;
        return key;
    }

    template <class T, class M>
    void Bind(T* owner, M method) {
        if (!method) return;
        _target = CallbackTarget(static_cast<const engine::Object*>(owner));
        _isInstance = true;
        engine::Ref<T> ref(owner);
        _invoke = [ref, method](Args... args) {
            if (T* self = ref.Get()) (self->*method)(std::forward<Args>(args)...);
        };
        _key = KeyOf(typeid(method), &method, sizeof(method));
    }

    std::function<void(Args...)> _invoke;
    CallbackTarget _target;
    OperationKey _key;
    bool _isInstance = false;
};

using TavikAction = TavikCallback<>;

}  // namespace game

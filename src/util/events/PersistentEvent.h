#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

// A designer-wired callback list. Persistent listeners (a method of a target engine object) are
// part of the owner's data: they are copied with it, so an instantiated copy keeps its wiring,
// and a target inside the copied hierarchy is pointed at its counterpart in the copy. A
// destroyed target is skipped. Run-time listeners (AddListener) belong to this instance only and
// are not copied. Invoke calls the persistent listeners, then the run-time ones, each in the
// order added, over a copy of the lists.
template <class... Args>
class PersistentEvent {
public:
    using Callback = std::function<void(Args...)>;
    using Token = typename engine::Event<Args...>::Token;

    PersistentEvent() = default;
    PersistentEvent(const PersistentEvent& other) : _persistent(other._persistent) {}
    PersistentEvent& operator=(const PersistentEvent& other) {
        _persistent = other._persistent;
        return *this;
    }
    virtual ~PersistentEvent() = default;

    template <class T, class R, class... P>
    requires std::is_base_of_v<engine::Object, T>
    void AddPersistentListener(T* target, R (T::*method)(P...)) {
        if (!target || !method) return;
        _persistent.push_back(
            Persistent{engine::Ref<engine::Object>(target), [method](engine::Object* object, Args... args) {
                           if (auto* typed = dynamic_cast<T*>(object)) (typed->*method)(std::forward<Args>(args)...);
                       }});
    }
    void RemoveAllPersistentListeners() { _persistent.clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(_persistent.size()); }
    engine::Object* GetPersistentTarget(int index) const {
        return index >= 0 && index < GetPersistentEventCount() ? _persistent[static_cast<size_t>(index)].target.Get()
                                                               : nullptr;
    }

    Token AddListener(Callback callback) { return _runtime.Subscribe(std::move(callback)); }
    // Dropped once `owner` is destroyed.
    Token AddListener(const engine::Object* owner, Callback callback) {
        return _runtime.Subscribe(owner, std::move(callback));
    }
    void RemoveListener(Token token) { _runtime.Unsubscribe(token); }
    void RemoveAllListeners() { _runtime.Clear(); }

    void Invoke(Args... args) {
        const std::vector<Persistent> persistent = _persistent;
        for (const Persistent& entry : persistent) {
            // Looked up per call: an earlier listener may have destroyed a later target.
            if (engine::Object* target = entry.target.Get()) entry.call(target, args...);
        }
        _runtime.Invoke(args...);
    }

private:
    struct Persistent {
        engine::Ref<engine::Object> target;
        std::function<void(engine::Object*, Args...)> call;
    };
    std::vector<Persistent> _persistent;
    engine::Event<Args...> _runtime;
};

}  // namespace game

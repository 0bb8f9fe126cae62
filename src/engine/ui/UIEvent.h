#pragma once

#include "engine/core/Event.h"

#include <functional>

namespace engine {

// The listener list of a UI control (button clicks, value changes). A thin face over
// engine::Event with the control-side names (AddListener, Invoke): listeners are called
// over a copy in the order they were added, and a listener added with an owner is dropped once
// that owner is destroyed. Copying a control gives it an empty list.
template <class... Args>
class UIEvent {
public:
    using Callback = std::function<void(Args...)>;
    using Token = typename Event<Args...>::Token;

    Token AddListener(Callback callback) { return _event.Subscribe(std::move(callback)); }
    Token AddListener(const Object* owner, Callback callback) { return _event.Subscribe(owner, std::move(callback)); }
    void RemoveListener(Token token) { _event.Unsubscribe(token); }
    void RemoveAllListeners() { _event.Clear(); }
    void Invoke(Args... args) { _event.Invoke(args...); }
    int GetListenerCount() { return _event.Count(); }

private:
    Event<Args...> _event;
};

}  // namespace engine

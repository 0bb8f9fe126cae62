#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A multicast callback list. Invoke calls a copy of the list in subscription order, so callbacks
// may subscribe or unsubscribe freely. A callback bound with an owner is dropped once the owner
// is destroyed, so owners never need to unsubscribe.
// Copying an event gives an empty list: subscriptions belong to the instance they were made on.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    using Token = uint64_t;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    Token Subscribe(Callback callback) { return Add(std::move(callback), nullptr, false); }
    Token Subscribe(const Object* owner, Callback callback) { return Add(std::move(callback), owner, true); }
    void Unsubscribe(Token token) {
        std::erase_if(_entries, [token](const Entry& e) { return e.token == token; });
    }
    void Clear() { _entries.clear(); }

    void Invoke(Args... args) {
        DropDead();
        std::vector<Entry> copy = _entries;
        for (const Entry& entry : copy) {
            // Re-checked per call: an earlier callback may have destroyed a later owner.
            if (entry.owned && !entry.owner) continue;
            entry.callback(args...);
        }
    }
    void operator()(Args... args) { Invoke(args...); }

    int Count() {
        DropDead();
        return static_cast<int>(_entries.size());
    }
    bool IsEmpty() { return Count() == 0; }

private:
    struct Entry {
        Token token;
        Callback callback;
        Ref<const Object> owner;
        bool owned;
    };
    Token Add(Callback callback, const Object* owner, bool owned) {
        Token token = ++_nextToken;
        _entries.push_back(Entry{token, std::move(callback), Ref<const Object>(owner), owned});
        return token;
    }
    void DropDead() {
        std::erase_if(_entries, [](const Entry& e) { return e.owned && !e.owner; });
    }
    std::vector<Entry> _entries;
    Token _nextToken = 0;
};

}  // namespace engine

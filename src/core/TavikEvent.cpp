/*
 * Delivers a dispatch to the bound callbacks and then to the string listeners. Binding adds to the
 * callback list and, for a callback with a present target, to the listener list; unbinding and
 * pruning take entries out of both.
 */
#include "core/TavikEvent.h"

#include "engine/core/Application.h"

#include <algorithm>

namespace game {

bool TavikEvent::_isPlaying() const { return engine::Application::isPlaying(); }

void TavikEvent::Dispatch() {
    CleanCallbacks();
    // Iterating over a copy lets a subscriber bind or unbind during the dispatch without
    // invalidating the loop. One unbound midway is still called this time, and one bound midway
    // waits for the next dispatch.
    const std::vector<Callback> copy = _callbacks;
    for (const Callback& callback : copy) {
        if (callback.IsEmpty()) continue;
        CallSubscriber([&] { callback(); });
    }
    if (!OnStringValueChanged.IsEmpty()) {
        const std::string text = GetStringValue();
        CallSubscriber([&] { OnStringValueChanged.Invoke(text); });
    }
}

void TavikEvent::BindListener(const Callback& callback) {
    if (callback.IsEmpty()) return;
    _callbacks.push_back(callback);
    if (callback.HasTarget()) _listeners.push_back(callback.Target());
    PruneAsItGrows([this] { PruneDead(); }, [this] { return _callbacks.size(); });
}

void TavikEvent::UnbindListener(const Callback& callback) {
    if (callback.IsEmpty()) return;
    // Duplicates are allowed and one call removes one entry: a callback bound twice still fires
    // once after a single unbind.
    auto it = std::find(_callbacks.begin(), _callbacks.end(), callback);
    if (it == _callbacks.end()) return;
    _callbacks.erase(it);
    RemoveTarget(callback);
}

void TavikEvent::RemoveTarget(const Callback& callback) {
    if (callback.IsStatic()) return;
    auto it = std::find(_listeners.begin(), _listeners.end(), callback.Target());
    if (it != _listeners.end()) _listeners.erase(it);
}

void TavikEvent::CleanCallbacks() {
    if (!engine::Application::isPlaying()) {
        _callbacks.clear();
        _listeners.clear();
        return;
    }
    PruneDead();
}

void TavikEvent::PruneDead() {
    // A dead callback's listener entry is its absent target, so both go in one pass each.
    std::erase_if(_callbacks, [](const Callback& callback) { return callback.IsDead(); });
    std::erase_if(_listeners, [](const CallbackTarget& target) { return target.IsAbsent(); });
}

void TavikEvent::ClearCallbacks() {
    _callbacks.clear();
    _listeners.clear();
    _manualListeners.clear();
    CleanCallbacks();
}

}  // namespace game

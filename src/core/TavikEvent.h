/*
 * Declares an event asset that keeps its callbacks and their targets in two lists, changed
 * together by binding, unbinding and cleaning.
 */
#pragma once

#include "core/TavikAsset.h"
#include "core/TavikCallback.h"

#include <string>
#include <vector>

namespace game {

// The parameterless event asset. Carries no value and is never persisted. Outside play a
// dispatch forgets every subscriber.
class TavikEvent : public TavikAsset {
public:
    using Callback = TavikAction;

    using TavikAsset::TavikAsset;
    ~TavikEvent() override = default;

    std::string description;

    bool _isPlaying() const;
    std::string _dispatchText() const { return "Dispatch (" + std::to_string(_callbacks.size()) + ")"; }
    std::string _listenersText() const { return "Listeners [" + std::to_string(_listeners.size()) + "]"; }

    void Dispatch() override;

    virtual void BindListener(const Callback& callback);
    virtual void UnbindListener(const Callback& callback);

    // Refers to the live list, so binding or unbinding while iterating over it can invalidate the
    // iteration.
    const std::vector<Callback>& Callbacks() const { return _callbacks; }
    const std::vector<CallbackTarget>& Listeners() const { return _listeners; }

    void OnAssetEnabled() override { OnEnabled(); }

protected:
    void CleanCallbacks() override;
    void ClearCallbacks() override;
    virtual void RemoveTarget(const Callback& callback);
    // Reached through OnAssetEnabled; an override must call this version to keep the flag being
    // set.
    virtual void OnEnabled() { isTavikEvent = true; }

private:
    void PruneDead();

    // One entry per binding that had a target, repeats included. Static callbacks add none, so
    // this list can be shorter than the callbacks.
    std::vector<CallbackTarget> _listeners;
    std::vector<Callback> _callbacks;
};

}  // namespace game

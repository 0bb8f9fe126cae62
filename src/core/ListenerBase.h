#pragma once

#include "util/events/PersistentEvent.h"

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

// Base of the relays that wire one engine moment to designer actions: a parameterless list and,
// optionally, a message sent by name to the components of the listener's own object.
class ListenerBase : public engine::Behaviour {
public:
    ListenerBase() = default;
    ListenerBase(const ListenerBase& other) = default;
    ~ListenerBase() override = 0;

    bool sendMessage = false;
    std::string message;
    PersistentEvent<> listenerEvent;

protected:
    // Raises the list, then sends the message unless it is blank (no receiver is required).
    virtual void Invoke();
    // Whether `message` is to be sent: switched on and not blank.
    bool HasMessage() const;
};

}  // namespace game

/*
 * Raises a listener's event list, then its optional message.
 */
#include "core/ListenerBase.h"

#include "util/extensions/TextExtensions.h"

#include "engine/core/GameObject.h"

namespace game {

// The destructor is pure virtual but still needs this body, because derived destructors call it.
ListenerBase::~ListenerBase() = default;

bool ListenerBase::HasMessage() const {
    return sendMessage && !TavikExtensions::IsNullOrEmpty(message);
}

void ListenerBase::Invoke() {
    listenerEvent.Invoke();
    if (HasMessage()) SendMessage(message);
}

}  // namespace game

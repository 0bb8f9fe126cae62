#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Component searches of the extension library.
namespace game::TavikExtensions {

// Without `includeInactive` inactive objects are skipped; with it every object is searched.
template <class T>
T* GetComponentInChildren(const engine::Component* component, bool includeInactive) {
    return component && component->gameObject() ? component->gameObject()->GetComponentInChildren<T>(includeInactive)
                                                : nullptr;
}
template <class T>
T* GetComponentInParent(const engine::Component* component, bool includeInactive) {
    return component && component->gameObject() ? component->gameObject()->GetComponentInParent<T>(includeInactive)
                                                : nullptr;
}

// Marks an object changed for the authoring tools; nothing in the player.
inline void SetDirty(const engine::Object* /*obj*/) {}

}  // namespace game::TavikExtensions

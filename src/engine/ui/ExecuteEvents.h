#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

// Delivers a notice to the handlers of one object, or of the nearest object up the hierarchy
// that has one. Only enabled behaviours on active objects receive. The handlers are collected
// as handles first, so a handler that destroys or disables the others is safe.
class ExecuteEvents {
public:
    template <class Handler, class Data>
    static bool CanHandle(const GameObject* target) {
        if (!target || !target->activeInHierarchy()) return false;
        for (const auto& component : target->components())
            if (Receives<Handler>(component.get())) return true;
        return false;
    }

    // Calls `method` on every handler of `target`; false when it has none.
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
        if (!CanHandle<Handler, Data>(target)) return false;
        std::vector<Ref<Component>> receivers;
        for (const auto& component : target->components())
            if (Receives<Handler>(component.get())) receivers.emplace_back(component.get());
        for (const Ref<Component>& receiver : receivers) {
            Component* c = receiver.Get();
            if (!c || !Receives<Handler>(c)) continue;
            (dynamic_cast<Handler*>(c)->*method)(data);
        }
        return true;
    }

    // The nearest object from `root` upwards with a handler, or none.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
            if (CanHandle<Handler, int>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Executes on the nearest handler up from `root`; returns the object that handled it.
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Data&)) {
        GameObject* handler = GetEventHandler<Handler>(root);
        if (!handler) return nullptr;
        Ref<GameObject> keep(handler);
        Execute<Handler, Data>(handler, data, method);
        return keep.Get();
    }

private:
    template <class Handler>
    static bool Receives(Component* component) {
        if (!component || component->IsDestroyRequested()) return false;
        if (!dynamic_cast<Handler*>(component)) return false;
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        return !behaviour || behaviour->isActiveAndEnabled();
    }
};

}  // namespace engine

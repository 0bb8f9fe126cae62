#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/VolumeComponent.h"

#include <memory>
#include <vector>

namespace engine {

// A set of effect components, at most one per type. Shared between volumes through
// std::shared_ptr; a copy copies every component.
class VolumeProfile : public Object {
public:
    VolumeProfile() : Object("VolumeProfile") {}
    VolumeProfile(const VolumeProfile& other);
    VolumeProfile& operator=(const VolumeProfile&) = delete;

    template <class T>
    bool TryGet(T*& component) const {
        component = Get<T>();
        return component != nullptr;
    }
    template <class T>
    T* Get() const {
        for (auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    template <class T>
    bool Has() const {
        return Get<T>() != nullptr;
    }
    // Adds a component with every parameter's override set to `overrides`. A type already there
    // is logged and the existing component returned.
    template <class T>
    T* Add(bool overrides = false) {
        if (T* existing = Get<T>()) {
            Log::Error(std::string("VolumeProfile '") + name + "' already has a " + existing->typeName(), this);
            return existing;
        }
        auto component = std::make_unique<T>();
        component->SetAllOverridesTo(overrides);
        T* raw = component.get();
        components.push_back(std::move(component));
        return raw;
    }
    template <class T>
    void Remove() {
        std::erase_if(components, [](auto& c) { return dynamic_cast<T*>(c.get()) != nullptr; });
    }

    std::vector<std::unique_ptr<VolumeComponent>> components;
};

}  // namespace engine

#pragma once

#include "engine/core/Component.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace detail {
// As FindObjectsOfType finds a component: on an active object of a loaded scene (or the
// survivors' scene), its destruction not requested.
bool FoundInScenes(const Component* component);
}  // namespace detail

// Keeps every live instance of a component class, for the engine systems that visit each of them
// every frame: finding a handful of cameras or particle systems by walking every object of a
// match (thousands of tiles and soldiers) cost more than the systems' own work. A class lists
// itself by deriving from InstanceList<Itself>; copies list themselves too.
template <class T>
class InstanceList {
public:
    // What FindObjectsOfType<T>() finds, in creation order.
    static std::vector<T*> FindInScenes() {
        std::vector<T*> found;
        for (InstanceList* entry : All()) {
            T* instance = static_cast<T*>(entry);
            if (detail::FoundInScenes(instance)) found.push_back(instance);
        }
        return found;
    }

protected:
    InstanceList() { All().push_back(this); }
    InstanceList(const InstanceList&) : InstanceList() {}
    InstanceList& operator=(const InstanceList&) { return *this; }
    ~InstanceList() { std::erase(All(), this); }

private:
    static std::vector<InstanceList*>& All() {
        // Never freed: a component may outlive static destruction order.
        static auto* all = new std::vector<InstanceList*>();
        return *all;
    }
};

}  // namespace engine

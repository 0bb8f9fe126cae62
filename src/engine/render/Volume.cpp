/*
 * Copies profiles and volumes, and blends the profiles of the active global volumes into one
 * result. Evaluate reads each volume through profileRef(), so edits made through profile() take
 * effect without touching the shared asset.
 */
#include "engine/render/Volume.h"

#include "engine/core/Lifetime.h"
#include "engine/render/VolumeManager.h"
#include "engine/render/VolumeProfile.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

VolumeProfile::VolumeProfile(const VolumeProfile& other) : Object(other) {
    for (auto& c : other.components) components.push_back(c->Clone());
}

// sharedProfile stays shared between both volumes, while an instantiated profile is cloned so that
// edits to one volume do not reach the other.
Volume::Volume(const Volume& other)
    : Behaviour(other),
      InstanceList(other),
      isGlobal(other.isGlobal),
      priority(other.priority),
      weight(other.weight),
      blendDistance(other.blendDistance),
      sharedProfile(other.sharedProfile),
      _instance(other._instance ? std::make_shared<VolumeProfile>(*other._instance) : nullptr) {}

std::shared_ptr<VolumeProfile> Volume::profile() {
    if (!_instance) {
        _instance = sharedProfile ? std::make_shared<VolumeProfile>(*sharedProfile) : std::make_shared<VolumeProfile>();
        _instance->name = (sharedProfile ? sharedProfile->name : std::string("VolumeProfile")) + " (Instance)";
    }
    return _instance;
}

VolumeProfile VolumeManager::Evaluate() {
    std::vector<Volume*> volumes;
    for (Volume* v : Volume::FindInScenes())
        if (v->isActiveAndEnabled() && v->isGlobal && v->profileRef()) volumes.push_back(v);
    // Later volumes blend over earlier ones, so the highest priority has the last word. The stable
    // sort keeps equal priorities in the order found.
    std::stable_sort(volumes.begin(), volumes.end(), [](Volume* a, Volume* b) { return a->priority < b->priority; });
    VolumeProfile stack;
    stack.name = "VolumeStack";
    for (Volume* volume : volumes) {
        const float w = Mathf::Clamp01(volume->weight);
        if (w <= 0) continue;
        for (auto& component : volume->profileRef()->components) {
            if (!component->active) continue;
            const VolumeComponent& source = *component;
            VolumeComponent* target = nullptr;
            for (auto& c : stack.components) {
                VolumeComponent& candidate = *c;
                // Exact type equality guarantees matching parameter lists, which the unchecked
                // cast in BlendTowards relies on.
                if (typeid(candidate) == typeid(source)) target = &candidate;
            }
            if (!target) {
                stack.components.push_back(component->CreateDefault());
                target = stack.components.back().get();
            }
            auto from = component->parameters();
            auto to = target->parameters();
            for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
                if (!from[i]->overrideState) continue;
                // From 0, a volume of weight 1 with 0.4 gives 0.4, then one of weight 0.5 with 0.8
                // gives 0.6.
                to[i]->BlendTowards(*from[i], w);
                to[i]->overrideState = true;
            }
        }
    }
    return stack;
}

}  // namespace engine

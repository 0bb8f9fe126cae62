/*
 * Keeps one process-wide list of typed calls and offers each live component of a target to it, in
 * order of registration, until one call accepts the component.
 */
#include "engine/render/ParticleCollisionMessages.h"

#include "engine/core/GameObject.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<bool(Component&, GameObject*)>>& Calls() {
    static std::vector<std::function<bool(Component&, GameObject*)>> calls;
    return calls;
}
}  // namespace

void ParticleCollisionMessages::Add(std::function<bool(Component&, GameObject*)> call) {
    Calls().push_back(std::move(call));
}

void ParticleCollisionMessages::Send(GameObject& target, GameObject* other) {
    // Refs and a copy of the call list keep both loops valid when a receiver destroys components
    // or registers another call.
    std::vector<Ref<Component>> receivers;
    for (auto& c : target.components()) receivers.emplace_back(c.get());
    const auto calls = Calls();
    for (auto& ref : receivers) {
        Component* c = ref.Get();
        if (!c || c->IsDestroyRequested()) continue;
        for (auto& call : calls)
            if (call(*c, other)) break;
    }
}

void ParticleCollisionMessages::ResetForTests() {
    Calls().clear();
}

}  // namespace engine

/*
 * Offers an animation event to the callbacks stored under its function name, in registration
 * order, until one accepts the component, and otherwise falls back to engine::Messages.
 */
#include "engine/anim/AnimationEventReceivers.h"

#include "engine/core/Messages.h"

#include <map>
#include <vector>

namespace engine {

namespace {
using Call = std::function<bool(Component&, const AnimationEvent&)>;
std::map<std::string, std::vector<Call>>& Calls() {
    static std::map<std::string, std::vector<Call>> calls;
    return calls;
}
}  // namespace

void AnimationEventReceivers::Add(const std::string& functionName, Call call) {
    Calls()[functionName].push_back(std::move(call));
}

bool AnimationEventReceivers::Dispatch(Component& component, const AnimationEvent& e) {
    auto& calls = Calls();
    if (auto it = calls.find(e.functionName); it != calls.end()) {
        // A copy is walked, so a receiver may register more callbacks under this name without
        // invalidating the loop.
        const auto list = it->second;
        for (auto& call : list)
            if (call(component, e)) return true;
    }
    return Messages::Invoke(component, e.functionName);
}

}  // namespace engine

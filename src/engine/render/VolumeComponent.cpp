/*
 * Builds the read-only parameter view and the bulk override helpers on the list each effect
 * supplies.
 */
#include "engine/render/VolumeComponent.h"

namespace engine {

std::vector<const VolumeParameterBase*> VolumeComponent::parameters() const {
    // The cast selects the non-const virtual overload; without it this method would call itself.
    auto all = const_cast<VolumeComponent*>(this)->parameters();
    return {all.begin(), all.end()};
}

void VolumeComponent::SetAllOverridesTo(bool state) {
    for (VolumeParameterBase* p : parameters()) p->overrideState = state;
}

bool VolumeComponent::AnyPropertiesIsOverridden() const {
    for (const VolumeParameterBase* p : parameters())
        if (p->overrideState) return true;
    return false;
}

}  // namespace engine

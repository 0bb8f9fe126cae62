#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/InstanceList.h"

#include <memory>

namespace engine {

class VolumeProfile;

// A post-processing volume. `profile` is this volume's own copy of the shared profile (made on
// first read, named after it + " (Instance)"), so changes at run time leave the shared asset alone.
class Volume : public Behaviour, public InstanceList<Volume> {
public:
    Volume() = default;
    // The copy gets its own copy of an instantiated profile.
    Volume(const Volume& other);

    bool isGlobal = true;
    float priority = 0.0f;
    float weight = 1.0f;
    float blendDistance = 0.0f;
    std::shared_ptr<VolumeProfile> sharedProfile;

    std::shared_ptr<VolumeProfile> profile();
    void set_profile(std::shared_ptr<VolumeProfile> value) { _instance = std::move(value); }
    bool HasInstantiatedProfile() const { return _instance != nullptr; }
    // What the volume applies: its instance when there is one, else the shared profile.
    std::shared_ptr<VolumeProfile> profileRef() const { return _instance ? _instance : sharedProfile; }

private:
    std::shared_ptr<VolumeProfile> _instance;
};

}  // namespace engine

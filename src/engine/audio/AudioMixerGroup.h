#pragma once

#include "engine/core/Asset.h"

namespace engine {

// An output group of the mixer, an asset known by name (AssetRegistry::Find<AudioMixerGroup>).
class AudioMixerGroup : public Asset {
public:
    explicit AudioMixerGroup(std::string groupName = "Master") : Asset(std::move(groupName)) {}

    float volume = 1.0f;  // linear gain applied to every source routed here
    bool mute = false;
};

}  // namespace engine

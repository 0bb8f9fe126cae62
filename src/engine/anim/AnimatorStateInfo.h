#pragma once

#include <string>

namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "Layer.State" (with nested machines in between)
    int shortNameHash = 0;  // hash of the state's name
    int tagHash = 0;
    // Loops included: 2.5 is half way through the third loop.
    float normalizedTime = 0;
    // Seconds of one loop at the current speed.
    float length = 0;
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;
    std::string fullPath;
    std::string name;

    // True for the state's name or its full path.
    bool IsName(const std::string& stateName) const { return stateName == name || stateName == fullPath; }
    bool IsTag(const std::string& tag) const;
};

}  // namespace engine

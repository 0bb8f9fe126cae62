#pragma once

#include <string>

namespace engine {

// A call made when a clip's playback passes `time` (seconds into the clip): the operation named
// `functionName` on the animated object's components (see AnimationEventReceivers).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

}  // namespace engine

#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

// A clip of animation. Headless it carries no curves: its length, rate, looping and events
// drive the animator's timing.
class AnimationClip : public Object {
public:
    AnimationClip() : Object("AnimationClip") {}
    AnimationClip(std::string clipName, float clipLength, bool looping = false, float rate = 60.0f)
        : Object(std::move(clipName)), length(clipLength), frameRate(rate), isLooping(looping) {}

    float length = 1.0f;  // seconds
    float frameRate = 60.0f;
    bool isLooping = false;

    const std::vector<AnimationEvent>& events() const { return _events; }
    // Kept sorted by time.
    void AddEvent(AnimationEvent animationEvent);
    void SetEvents(std::vector<AnimationEvent> animationEvents);

private:
    std::vector<AnimationEvent> _events;
};

}  // namespace engine

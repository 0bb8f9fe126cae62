/*
 * Keeps a clip's events in ascending time order, with events of equal time in the order they were
 * given.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::AddEvent(AnimationEvent animationEvent) {
    // upper_bound lands after equal times: adding 0.5 to 0.2, 0.5, 0.9 makes it third.
    auto at = std::upper_bound(_events.begin(), _events.end(), animationEvent.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, std::move(animationEvent));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> animationEvents) {
    std::stable_sort(animationEvents.begin(), animationEvents.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    _events = std::move(animationEvents);
}

}  // namespace engine

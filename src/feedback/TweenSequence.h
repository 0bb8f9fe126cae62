#pragma once

#include "core/TavikBehavior.h"

namespace game {

// An authored list of tween steps played as one sequence on its object or a chosen target.
class TweenSequence : public TavikBehavior {
public:
    TweenSequence() = default;
    TweenSequence(const TweenSequence& other) = default;

    // Start delay of the whole sequence.
    float delay = 0;

    // Builds when needed and plays.
    void Play();
    // Plays from the start.
    void Restart();

    int playCount() const { return _playCount; }

private:
    int _playCount = 0;
};

}  // namespace game

#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Routine.h"

namespace content {

// Plays levels without a player, through the game manager's own operations as the screens'
// buttons would: play, complete after a few seconds of game time, back to the menu (which loads
// the next level), `levelCount` times; then asks the application to quit.
class UnattendedPlay : public game::TavikBehavior {
public:
    UnattendedPlay() = default;
    UnattendedPlay(const UnattendedPlay& other) = default;

    int levelCount = 0;
    float levelSeconds = 3;

    int levelsPlayed() const { return _levelsPlayed; }

    void OnFirstFrame() override;

private:
    engine::Routine Play();

    int _levelsPlayed = 0;
};

}  // namespace content

#pragma once

#include "core/TavikBehavior.h"
#include "ui/views/UIButton.h"

#include "engine/core/Routine.h"

namespace content {

// Plays levels without a player by walking the real screens as a player's finger would: a
// simulated touch on the main menu's play button and, after matchmaking, on the match's start
// (unless the level began by itself, as the tutorial level does), a few seconds of game time,
// then the level's
// end (every `failEvery`-th level is lost) and a touch on the end screen's button that leads to
// the next level (next on a win, skip on a loss); `levelCount` times, then asks the application
// to quit. A screen that does not answer its touch ends the run with an error.
class UnattendedPlay : public game::TavikBehavior {
public:
    UnattendedPlay() = default;
    UnattendedPlay(const UnattendedPlay& other) = default;

    int levelCount = 0;
    float levelSeconds = 3;
    // 0: every level is won.
    int failEvery = 4;

    int levelsPlayed() const { return _levelsPlayed; }
    int levelsLost() const { return _levelsLost; }

    void OnFirstFrame() override;

private:
    engine::Routine Play();
    // Taps the centre of the shown button with that action (and leading to `view`, when given);
    // false when none is shown.
    engine::Routine Tap(game::UIButton::Action action, bool* tapped, const char* view = nullptr);

    int _levelsPlayed = 0;
    int _levelsLost = 0;
};

}  // namespace content

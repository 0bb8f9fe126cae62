#pragma once

#include "core/TavikBehavior.h"

namespace game {

// The level's progress in a match: the share of the rival captains knocked out (0 as the match
// starts, 1 when one captain stands), written to the game data's `levelProgression` while the
// level plays, for the bars that follow it.
class MatchProgress : public TavikBehavior {
public:
    MatchProgress() = default;
    MatchProgress(const MatchProgress&) = default;

    // The share for a match of `captains` of whom `standing` are alive.
    static float Share(int captains, int standing);

    void OnEnabled() override;
    void OnPhysicsStep() override;

private:
    // The most captains standing at once in this match (0 outside one).
    int _captains = 0;
};

}  // namespace game

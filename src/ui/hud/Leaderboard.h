#pragma once

#include "core/TavikBehavior.h"

namespace game {

// The match HUD's live ranking of the captains. This form ranks by strength on request only.
class Leaderboard : public TavikBehavior {
public:
    Leaderboard() = default;
    Leaderboard(const Leaderboard& other) = default;
    ~Leaderboard() override = default;

    // The player's captain is alive and no live captain of the match is stronger.
    virtual bool IsPlayerFirst() const;
};

}  // namespace game

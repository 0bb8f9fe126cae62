#pragma once

#include "battle/units/CaptainController.h"

namespace game {

class Leaderboard;
class TavikString;

// The player's captain: the match counters, the crown while it leads, the target marker and the
// kill tally. BaseCharacterController::isPlayer is true exactly for this class and its subclasses.
class PlayerController : public CaptainController {
public:
    PlayerController() = default;
    PlayerController(const PlayerController& other) = default;
    ~PlayerController() override = default;

    engine::Ref<TavikString> playerName;
    engine::Ref<engine::Transform> targetCircle;
    engine::Ref<engine::GameObject> crown;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void AddMerge(SoldierController* soldier) override;
    void OnDestroyed() override;
    virtual void OnCaptainKilled(CaptainController* victim, CaptainController* killer);

    // A captain created while this is set continues its match: the match counters (frags,
    // merges, soldiers, take-overs, upgrades, trophies) are not zeroed. The skill respawn sets it.
    static bool& continuesMatch() {
        static bool value = false;
        return value;
    }

private:
    engine::Ref<engine::Transform> _diamond;
    engine::Ref<Leaderboard> _leaderboard;
    uint64_t _killToken = 0;
};

}  // namespace game

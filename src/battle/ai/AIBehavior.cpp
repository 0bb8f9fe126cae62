/*
 * Supplies the fallback evaluation and the shared measures that concrete behaviours build their
 * scores from. Distances start at the behaviour's own object and strengths come from the table of
 * team captains, so nothing here keeps state between calls.
 */
#include "battle/ai/AIBehavior.h"

#include "battle/ai/BotInputs.h"
#include "battle/units/CaptainController.h"
#include "battle/units/ProcAbility.h"

#include "core/GameData.h"

#include "engine/core/GameObject.h"

namespace game {

AIBehavior::Result AIBehavior::Eval(BotInputs& /*bot*/, CharacterController& /*captain*/) {
    return {0, {}, GetEvalData()};
}

bool AIBehavior::IsStrongerThan(int myTeam, int otherTeam, float factor) {
    auto& captains = CaptainController::teamCaptains();
    auto mine = captains.find(myTeam);
    auto theirs = captains.find(otherTeam);
    if (mine == captains.end() || theirs == captains.end()) return false;
    CaptainController* me = mine->second.Get();
    CaptainController* them = theirs->second.Get();
    if (!me || !them) return true;
    // Strict comparison: equal strengths with a factor of 1 give false.
    return me->strength() * factor > them->strength();
}

float AIBehavior::DistanceTo(const engine::Component* other) const {
    if (!other || !other->gameObject()) return 0;
    return engine::Vector3::Distance(transform()->position(), other->gameObject()->transform()->position());
}

// With a maximum of 100, a pack of 50 and a skill of 0.2 give 0.5 × 1.2 = 0.6. A maximum of zero
// or less returns 0 before the division.
float AIBehavior::PackRatio(const CaptainController& captain) const {
    const game::GameData* data = gameData();
    const float maxCount = data ? data->soldiersMaxCount : 100.0f;
    if (maxCount <= 0) return 0;
    return static_cast<float>(captain.soldiersPack.size()) / maxCount * (1 + captain.Skill("soldiersMaxCountFactor"));
}

}  // namespace game

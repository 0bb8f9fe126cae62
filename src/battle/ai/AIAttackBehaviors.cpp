/*
 * Scores a bot's possible targets, captains and towers, and tells when a chosen one is finished
 * with. The two base classes own the search: Eval asks the virtual GetPredicate for a filter,
 * takes the nearest match and passes its distance to the virtual GetScore. The variants override
 * those two steps to narrow the teams and weigh the result by the bot's interaction settings.
 * IsCompleted works from bot.target instead, so it judges the target the bot holds now, not the
 * one Eval last found.
 */
#include "battle/ai/AIAttackBehaviors.h"

#include "battle/ai/BotInputs.h"
#include "battle/buildings/Building.h"
#include "battle/units/Attackable.h"
#include "battle/units/CaptainController.h"

#include "core/GameData.h"

#include "engine/core/Random.h"

namespace game {

namespace {

// Falls back to 10 when the behaviour has no game data.
float AttackDistance(const TavikBehavior& behavior) {
    const game::GameData* data = behavior.gameData();
    return data ? data->attackDistance : 10.0f;
}

}  // namespace

// --- captains

bool AIAttackCaptain::IsCaptainValid(CaptainController* captain) {
    return captain && captain->Attackable();
}

float AIAttackCaptain::StopDistanceMax() const {
    return maxStopDistanceIsAttackDistance ? AttackDistance(*this) : maxStopDistance;
}

float AIAttackCaptain::GetScore(float distance, BotInputs& /*bot*/) {
    return DistanceFactor(distance);
}

// The base filter takes team -1 only and skips IsCaptainValid; the variants replace it completely.
std::function<bool(CaptainController&)> AIAttackCaptain::GetPredicate(BotInputs& /*bot*/,
                                                                      CharacterController& /*captain*/) {
    return [](CaptainController& candidate) { return candidate.team() == -1; };
}

// With no match running or no captain passing the filter, the result is a zero score with an empty
// target.
AIBehavior::Result AIAttackCaptain::Eval(BotInputs& bot, CharacterController& captain) {
    auto* match = gameInstance();
    if (!match) return {0, {}, {}};
    const auto test = GetPredicate(bot, captain);
    CaptainController* nearest = Nearest(match->captains, [&](CaptainController& c) { return test(c); });
    if (!nearest) return {0, {}, {}};
    // Both ends of the stop range are handed on as they are, whereas the tower version settles on
    // one distance itself.
    return {GetScore(DistanceTo(nearest), bot),
            engine::Ref<engine::Component>(nearest),
            {minStopDistance, StopDistanceMax(), {}}};
}

bool AIAttackCaptain::IsCompleted(BotInputs& bot, CharacterController& /*captain*/) {
    // The cast also gives null when the bot's target is gone or is something other than a
    // character, and either counts as completed.
    auto* target = dynamic_cast<CharacterController*>(bot.target.Get());
    return !target || target->health <= 0;
}

// Another bot's captain: never the bot's own team, which also keeps a bot driving the player off
// the player's own captain.
std::function<bool(CaptainController&)> AIAttackBotCaptain::GetPredicate(BotInputs& bot, CharacterController& captain) {
    // Team and factor are copied into the filter, so it keeps no reference to the bot or the
    // captain after this call returns.
    const int myTeam = captain.team();
    const float factor = bot.interactWithStronger;
    return [myTeam, factor](CaptainController& c) {
        const int team = c.team();
        // For a bot of team 2, teams -1, 0 and 2 are turned down here and team 1 goes on to the
        // strength test.
        return IsCaptainValid(&c) && team > 0 && team != myTeam && IsStrongerThan(myTeam, team, factor);
    };
}

float AIAttackBotCaptain::GetScore(float distance, BotInputs& bot) {
    // The weights multiply, so a setting of zero cancels the whole score. A distance factor of 0.5
    // with weights 2 and 1.5 gives 1.5.
    return DistanceFactor(distance) * bot.interactWithCaptain * bot.interactWithBots;
}

std::function<bool(CaptainController&)> AIAttackPlayerCaptain::GetPredicate(BotInputs& bot,
                                                                            CharacterController& captain) {
    const int myTeam = captain.team();
    const float factor = bot.interactWithStronger;
    return [myTeam, factor](CaptainController& c) {
        // Team 0 is the player's side here; the myTeam test keeps a bot on that side from picking
        // its own captain.
        return IsCaptainValid(&c) && c.team() == 0 && myTeam != 0 && IsStrongerThan(myTeam, 0, factor);
    };
}

float AIAttackPlayerCaptain::GetScore(float distance, BotInputs& bot) {
    return DistanceFactor(distance) * bot.interactWithCaptain * bot.interactWithPlayers;
}

// --- towers

bool AIAttackTower::IsTowerValid(Building* tower) {
    return tower && tower->Attackable();
}

float AIAttackTower::StopDistanceMax() const {
    return maxStopDistanceIsAttackDistance ? AttackDistance(*this) : maxStopDistance;
}

float AIAttackTower::GetScore(float distance, BotInputs& bot) {
    return DistanceFactor(distance) * bot.interactWithTowers;
}

std::function<bool(Building&)> AIAttackTower::GetPredicate(BotInputs& /*bot*/, CharacterController& /*captain*/) {
    return [](Building& tower) {
        // The base filter wants a neutral tower whose team still has a live captain; the variants
        // below test team numbers instead.
        return tower.isNeutral && !tower.isTakeable && CaptainController::LiveCaptain(tower.team()) != nullptr;
    };
}

AIBehavior::Result AIAttackTower::Eval(BotInputs& bot, CharacterController& captain) {
    auto* match = gameInstance();
    if (!match) return {0, {}, {}};
    const auto test = GetPredicate(bot, captain);
    Building* nearest = Nearest(match->buildings, [&](Building& b) { return test(b); });
    if (!nearest) return {0, {}, {}};
    // Drawn anew at each evaluation and used as both minimum and maximum. With limits 10 and 16, a
    // draw of 13 gives a stop range of exactly 13 to 13.
    const float stop = engine::Random::Range(minStopDistance, StopDistanceMax());
    return {GetScore(DistanceTo(nearest), bot), engine::Ref<engine::Component>(nearest), {stop, stop, {}}};
}

bool AIAttackTower::IsCompleted(BotInputs& bot, CharacterController& captain) {
    auto* tower = dynamic_cast<Building*>(bot.target.Get());
    // Becoming takeable ends the attack; from then on the tower matches AITakeoverTower's filter
    // and no longer the bot, player or neutral ones.
    return !tower || tower->isTakeable || tower->team() == captain.team();
}

std::function<bool(Building&)> AIAttackBotTower::GetPredicate(BotInputs& bot, CharacterController& captain) {
    const int myTeam = captain.team();
    const float factor = bot.interactWithStronger;
    return [myTeam, factor](Building& tower) {
        const int team = tower.team();
        return IsTowerValid(&tower) && team > 0 && team != myTeam && !tower.isTakeable &&
               IsStrongerThan(myTeam, team, factor);
    };
}

float AIAttackBotTower::GetScore(float distance, BotInputs& bot) {
    return DistanceFactor(distance) * bot.interactWithTowers * bot.interactWithBots;
}

std::function<bool(Building&)> AIAttackPlayerTower::GetPredicate(BotInputs& bot, CharacterController& captain) {
    const int myTeam = captain.team();
    const float factor = bot.interactWithStronger;
    return [myTeam, factor](Building& tower) {
        return IsTowerValid(&tower) && tower.team() == 0 && myTeam != 0 && !tower.isTakeable &&
               IsStrongerThan(myTeam, 0, factor);
    };
}

float AIAttackPlayerTower::GetScore(float distance, BotInputs& bot) {
    return DistanceFactor(distance) * bot.interactWithTowers * bot.interactWithPlayers;
}

std::function<bool(Building&)> AIAttackNeutralTower::GetPredicate(BotInputs& /*bot*/,
                                                                  CharacterController& /*captain*/) {
    // Team -1 has no strength comparison, unlike the bot and player variants.
    return [](Building& tower) { return IsTowerValid(&tower) && tower.team() == -1 && !tower.isTakeable; };
}

float AIAttackNeutralTower::GetScore(float distance, BotInputs& bot) {
    // This factor is the class's own field, not the interactWithStronger copy that the other
    // filters call factor.
    return DistanceFactor(distance) * bot.interactWithTowers * factor;
}

std::function<bool(Building&)> AITakeoverTower::GetPredicate(BotInputs& /*bot*/, CharacterController& /*captain*/) {
    // The flag alone decides; neither team nor strength is looked at.
    return [](Building& tower) { return tower.isTakeable; };
}

float AITakeoverTower::GetScore(float distance, BotInputs& bot) {
    return DistanceFactor(distance) * bot.interactWithTowers * scoreFactor;
}

bool AITakeoverTower::IsCompleted(BotInputs& bot, CharacterController& captain) {
    auto* tower = dynamic_cast<Building*>(bot.target.Get());
    // The takeable test is the reverse of the base class's: there the flag ends the behaviour,
    // here losing it does. With the inherited version a takeover would complete as soon as it
    // began.
    return !tower || !tower->isTakeable || tower->team() == captain.team();
}

}  // namespace game

/*
 * Declares the behaviours that send a bot after captains and towers, as two parallel families.
 * Each base class implements Eval once and leaves two virtual steps open, the candidate filter and
 * the score, which the variants override. A new kind of target therefore usually needs only those
 * two, plus IsCompleted when its end condition differs, as for takeovers.
 */
#pragma once

#include "battle/ai/AIBehavior.h"

#include <functional>

namespace game {

class Building;

// Goes for an enemy captain to fight it.
class AIAttackCaptain : public AIBehavior {
public:
    AIAttackCaptain() = default;
    AIAttackCaptain(const AIAttackCaptain& other) = default;

    float minStopDistance = 10;
    // When set, the game data's attack distance is the upper limit and maxStopDistance is ignored.
    bool maxStopDistanceIsAttackDistance = false;
    float maxStopDistance = 0;

    Result Eval(BotInputs& bot, CharacterController& captain) override;
    bool IsCompleted(BotInputs& bot, CharacterController& captain) override;

    // Called by Eval only after a target was found, with the distance to it.
    virtual float GetScore(float distance, BotInputs& bot);
    // Called once per Eval; the returned function is then run on the candidates, so it must own
    // whatever it captures.
    virtual std::function<bool(CaptainController&)> GetPredicate(BotInputs& bot, CharacterController& captain);

    // Static, so the filters can call it without capturing the behaviour.
    static bool IsCaptainValid(CaptainController* captain);

protected:
    float StopDistanceMax() const;
};

// Takes captains of teams above 0 other than the bot's own.
class AIAttackBotCaptain : public AIAttackCaptain {
public:
    float GetScore(float distance, BotInputs& bot) override;
    std::function<bool(CaptainController&)> GetPredicate(BotInputs& bot, CharacterController& captain) override;
};

// Takes captains of team 0 only.
class AIAttackPlayerCaptain : public AIAttackCaptain {
public:
    float GetScore(float distance, BotInputs& bot) override;
    std::function<bool(CaptainController&)> GetPredicate(BotInputs& bot, CharacterController& captain) override;
};

// Goes for a tower to shoot it down; stops at a random range.
class AIAttackTower : public AIBehavior {
public:
    AIAttackTower() = default;
    AIAttackTower(const AIAttackTower& other) = default;

    // Lower limit of the random draw that Eval makes for the stop distance.
    float minStopDistance = 10;
    bool maxStopDistanceIsAttackDistance = false;
    float maxStopDistance = 0;

    Result Eval(BotInputs& bot, CharacterController& captain) override;
    bool IsCompleted(BotInputs& bot, CharacterController& captain) override;

    virtual float GetScore(float distance, BotInputs& bot);
    virtual std::function<bool(Building&)> GetPredicate(BotInputs& bot, CharacterController& captain);

    static bool IsTowerValid(Building* tower);

protected:
    float StopDistanceMax() const;
};

class AIAttackBotTower : public AIAttackTower {
public:
    float GetScore(float distance, BotInputs& bot) override;
    std::function<bool(Building&)> GetPredicate(BotInputs& bot, CharacterController& captain) override;
};

class AIAttackPlayerTower : public AIAttackTower {
public:
    float GetScore(float distance, BotInputs& bot) override;
    std::function<bool(Building&)> GetPredicate(BotInputs& bot, CharacterController& captain) override;
};

// Takes towers of team -1 that are not yet takeable.
class AIAttackNeutralTower : public AIAttackTower {
public:
    float factor = 3;
    float GetScore(float distance, BotInputs& bot) override;
    std::function<bool(Building&)> GetPredicate(BotInputs& bot, CharacterController& captain) override;
};

// Walks into a takeable tower to take it over.
class AITakeoverTower : public AIAttackTower {
public:
    // Multiplies the score. At the same distance factor and tower weight, the defaults rank a
    // takeover above a neutral tower by 5 to 3.
    float scoreFactor = 5;
    float GetScore(float distance, BotInputs& bot) override;
    std::function<bool(Building&)> GetPredicate(BotInputs& bot, CharacterController& captain) override;
    bool IsCompleted(BotInputs& bot, CharacterController& captain) override;
};

}  // namespace game

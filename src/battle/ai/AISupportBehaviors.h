#pragma once

#include "battle/ai/AIBehavior.h"

#include "engine/math/Vector3.h"

namespace game {

class Target;

// Holds its ground and fights back while its pack is attacked.
class AIDefendCrowd : public AIBehavior {
public:
    Result Eval(BotInputs& bot, CharacterController& captain) override;
    bool IsCompleted(BotInputs& bot, CharacterController& captain) override;
};

// Goes for whoever attacks one of its towers.
class AIDefendTower : public AIBehavior {
public:
    Result Eval(BotInputs& bot, CharacterController& captain) override;
    bool IsCompleted(BotInputs& bot, CharacterController& captain) override;
};

// Wanders to a random place of the world it can walk to.
class AIExplore : public AIBehavior {
public:
    Result Eval(BotInputs& bot, CharacterController& captain) override;
    bool IsCompleted(BotInputs& bot, CharacterController& captain) override;
};

// Runs to the tower farthest from its strongest attacker.
class AIFleaBehavior : public AIBehavior {
public:
    float scoreFactor = 5;
    Result Eval(BotInputs& bot, CharacterController& captain) override;
    bool IsCompleted(BotInputs& bot, CharacterController& captain) override;
};

// Stands in an own merge zone to merge its pack.
class AIInvestCaptain : public AIBehavior {
public:
    float factor = 2;
    Result Eval(BotInputs& bot, CharacterController& captain) override;
    bool IsCompleted(BotInputs& bot, CharacterController& captain) override;
    virtual float GetScore(float distance, BotInputs& bot, CaptainController& captain);
};

// The same, only for a big pack right next to a zone, and only for some bots.
class AIInvestCaptainSparsely : public AIInvestCaptain {
public:
    float GetScore(float distance, BotInputs& bot, CaptainController& captain) override;
};

// Feeds its pack into a damaged own tower.
class AIInvestTower : public AIBehavior {
public:
    float factor = 2;
    Result Eval(BotInputs& bot, CharacterController& captain) override;
    bool IsCompleted(BotInputs& bot, CharacterController& captain) override;
    virtual float GetScore(float distance, BotInputs& bot, CaptainController& captain);
};

// Heads for the farthest tower when its body stops following its steering.
class AIUnstuckBehavior : public AIBehavior {
public:
    float factor = 0.1f;
    Result Eval(BotInputs& bot, CharacterController& captain) override;
    void Tick(BotInputs& bot, CharacterController& captain) override;
    bool IsCompleted(BotInputs& bot, CharacterController& captain) override;
    virtual float GetScore(BotInputs& bot);

private:
    float _unstuckDuration = 0;
    float _lastUnstuck = 0;
};

// Keeps walking toward a point carried ahead of it until the player comes near.
class AITurn : public AIBehavior {
public:
    AITurn() = default;
    AITurn(const AITurn& other) : AIBehavior(other), offset(other.offset) {}

    engine::Vector3 offset;

    void OnCreate() override;
    Result Eval(BotInputs& bot, CharacterController& captain) override;
    bool IsCompleted(BotInputs& /*bot*/, CharacterController& /*captain*/) override { return false; }

private:
    engine::Ref<Target> _target;
};

}  // namespace game

#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cmath>
#include <vector>

namespace game {

class BotInputs;
class CaptainController;
class CharacterController;

// One of a bot's choices: a candidate target with a score, stop distances around it, an action
// each frame while it is current and a completion test. The bot driver keeps the best score.
class AIBehavior : public TavikBehavior {
public:
    struct AIEvalData {
        float minStopDistance = 0;
        float maxStopDistance = 0;
        engine::Ref<engine::Component> otherTarget;
    };
    struct Result {
        float score = 0;
        engine::Ref<engine::Component> target;
        AIEvalData evalData;
    };

    AIBehavior() = default;
    AIBehavior(const AIBehavior& other) = default;

    virtual AIEvalData GetEvalData() { return {}; }
    virtual Result Eval(BotInputs& bot, CharacterController& captain);
    virtual void Tick(BotInputs& /*bot*/, CharacterController& /*captain*/) {}
    virtual bool IsCompleted(BotInputs& /*bot*/, CharacterController& /*captain*/) { return true; }

    // My team's live captain, times `factor`, outweighs the other's. False unless both teams have
    // captain entries; true when either entry's captain is gone.
    static bool IsStrongerThan(int myTeam, int otherTeam, float factor);
    // exp(1 / ln(max(d, 1.01))) in single precision: large near, toward 1 far away.
    static float DistanceFactor(float distance) { return std::exp(1.0f / std::log(std::max(distance, 1.01f))); }
    // e^n × n (0 for no one).
    static float CountFactor(int count) {
        return count <= 0 ? 0.0f : std::exp(static_cast<float>(count)) * static_cast<float>(count);
    }

protected:
    // From this behaviour's object, which moves with the bot.
    float DistanceTo(const engine::Component* other) const;
    // The candidate nearest to the bot that passes `test`, the earliest in the list on ties.
    template <class T, class Test>
    T* Nearest(const std::vector<engine::Ref<T>>& list, Test&& test) const {
        T* best = nullptr;
        float bestDistance = 0;
        for (const engine::Ref<T>& ref : list) {
            T* candidate = ref.Get();
            if (!candidate || !test(*candidate)) continue;
            const float distance = DistanceTo(candidate);
            if (!best || distance < bestDistance) {
                best = candidate;
                bestDistance = distance;
            }
        }
        return best;
    }
    // The pack's size over soldiersMaxCount, times (1 + the crowd-size skill).
    float PackRatio(const CaptainController& captain) const;
};

}  // namespace game

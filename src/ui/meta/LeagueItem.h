#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Material;
class Text;
}  // namespace engine

namespace game {

// A framework league row with divisions and a reward: rows are coloured per division, the
// row of the current division stands out and the ones below it are shown completed.
class LeagueItem : public engine::Behaviour {
public:
    int reward = 0;
    bool hasInit = false;
    bool isCompleted = false;
    bool isRewardCollected = false;
    engine::Ref<engine::Text> rankNumber;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> foreground;
    engine::Ref<engine::Image> hiddenFront;
    engine::Ref<engine::Image> completed;
    engine::Ref<engine::Text> rewardText;
    int divisionPerColor = 3;
    // One per division; the last row takes the last one.
    std::vector<std::shared_ptr<engine::Material>> materials;

    // reward -1 keeps the current reward.
    void SetRank(int index, int totalRank, int divisionIndex, int reward);
    void SetCompleted(bool giveReward);
    void Reset();
};

}  // namespace game

#pragma once

#include "ui/analytics/TavikData.h"

namespace game {

// The game's collector: adds the per-level statistics snapshot and the "rank_up" event, sent on
// every write of the league index (also one that keeps or lowers it).
class CustomTavikData : public TavikData {
public:
    using RankUpEventData = game::RankUpEventData;

    CustomTavikData() = default;
    ~CustomTavikData() override = default;

    void OnFirstFrame() override;

protected:
    virtual void OnLevelEnd();
    virtual void OnRankUp();
};

}  // namespace game

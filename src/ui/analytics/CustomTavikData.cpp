/*
 * Extends the base collector with listeners on the game data. The end of a level, lost or won,
 * stores a statistics snapshot on the game instance, and a write to the league index queues an
 * event of its own. Both handlers read the values current at the moment they are called.
 */
#include "ui/analytics/CustomTavikData.h"

#include "core/GameData.h"

#include <memory>

namespace game {
void CustomTavikData::OnFirstFrame() {
    // Bound before the base's handlers: the snapshot must exist when the level-end events are built.
    if (game::GameData* data = gameData()) {
        if (data->onLevelFail) data->onLevelFail->BindListener(TavikAction(this, &CustomTavikData::OnLevelEnd));
        if (data->onLevelComplete) data->onLevelComplete->BindListener(TavikAction(this, &CustomTavikData::OnLevelEnd));
        if (data->leagueIndex) data->leagueIndex->BindListener(TavikAction(this, &CustomTavikData::OnRankUp));
    }
    TavikData::OnFirstFrame();
}

void CustomTavikData::OnLevelEnd() {
    game::GameData* data = gameData();
    auto* instance = gameInstance();
    // Without game data or an instance, the snapshot stored before stays in place.
    if (!data || !instance) return;
    // A new object for each level end, so whoever still holds the previous snapshot keeps its
    // values unchanged.
    auto snapshot = std::make_shared<AnalyticsLevelData>();
    snapshot->frags = TavikInt::ValueOf(data->frags);
    snapshot->merge = TavikInt::ValueOf(data->merge);
    snapshot->soldiers = TavikInt::ValueOf(data->soldiers);
    snapshot->trophies = TavikInt::ValueOf(data->trophies);
    snapshot->buildingUpgrade = TavikInt::ValueOf(data->buildingUpgrade);
    snapshot->takeOver = TavikInt::ValueOf(data->takeOver);
    snapshot->rankIndex = TavikInt::ValueOf(data->leagueIndex);
    instance->analyticsLevelData = std::move(snapshot);
}

void CustomTavikData::OnRankUp() {
    const game::GameData* data = gameData();
    RankUpEventData event;
    InitEvent(event, "rank_up");
    event.rank_index = data ? TavikInt::ValueOf(data->leagueIndex) : 0;
    // The counts are whole numbers stored as doubles, so three wins are written as 3.0.
    event.win = data ? TavikInt::ValueOf(data->winCount) : 0;
    event.fail = data ? TavikInt::ValueOf(data->failCount) : 0;
    AddEvent(ToJson(event));
}

}  // namespace game

#include "ui/analytics/CustomTavikData.h"

#include "core/GameData.h"

#include <memory>

namespace game {
namespace {

int IntOf(const engine::Ref<TavikInt>& variable) { return variable ? variable->value() : 0; }

}  // namespace

void CustomTavikData::OnFirstFrame() {
    // Bound before the base's handlers: the snapshot must exist when the level-end events are built.
    if (game::GameData* data = gameData()) {
        if (data->onLevelFail) data->onLevelFail->BindListener(TavikAction(this, &CustomTavikData::OnLevelEnd));
        if (data->onLevelComplete)
            data->onLevelComplete->BindListener(TavikAction(this, &CustomTavikData::OnLevelEnd));
        if (data->leagueIndex) data->leagueIndex->BindListener(TavikAction(this, &CustomTavikData::OnRankUp));
    }
    TavikData::OnFirstFrame();
}

void CustomTavikData::OnLevelEnd() {
    game::GameData* data = gameData();
    auto* instance = gameInstance();
    if (!data || !instance) return;
    auto snapshot = std::make_shared<AnalyticsLevelData>();
    snapshot->frags = IntOf(data->frags);
    snapshot->merge = IntOf(data->merge);
    snapshot->soldiers = IntOf(data->soldiers);
    snapshot->trophies = IntOf(data->trophies);
    snapshot->buildingUpgrade = IntOf(data->buildingUpgrade);
    snapshot->takeOver = IntOf(data->takeOver);
    snapshot->rankIndex = IntOf(data->leagueIndex);
    instance->analyticsLevelData = std::move(snapshot);
}

void CustomTavikData::OnRankUp() {
    const game::GameData* data = gameData();
    RankUpEventData event;
    InitEvent(event, "rank_up");
    event.rank_index = data ? IntOf(data->leagueIndex) : 0;
    event.win = data ? IntOf(data->winCount) : 0;
    event.fail = data ? IntOf(data->failCount) : 0;
    AddEvent(ToJson(event));
}

}  // namespace game

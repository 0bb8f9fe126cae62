/*
 * Listens to GameData's level events from the first frame on and passes them to the publisher SDK;
 * fail and complete share OnLevelFinished, which also sends the duration to the analytics SDK.
 */
#include "ui/analytics/TavikAnalyticsManager.h"

#include "core/GameData.h"

#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/PublisherSdk.h"

#include <string>

namespace game {
void TavikAnalyticsManager::OnFirstFrame() {
    game::GameData* data = gameData();
    if (!data) return;
    if (data->onLevelStart) data->onLevelStart->BindListener(TavikAction(this, &TavikAnalyticsManager::OnLevelStarted));
    if (data->onLevelFail) data->onLevelFail->BindListener(TavikAction(this, &TavikAnalyticsManager::OnLevelFailed));
    if (data->onLevelComplete)
        data->onLevelComplete->BindListener(TavikAction(this, &TavikAnalyticsManager::OnLevelCompleted));
}

void TavikAnalyticsManager::OnLevelStarted() {
    const game::GameData* data = gameData();
    // Without game data the start is still reported, as level "0"; OnLevelFinished then reports
    // nothing.
    engine::PublisherSdk::LevelStarted(std::to_string(data ? TavikInt::ValueOf(data->levelNumber) : 0));
}

void TavikAnalyticsManager::OnLevelFailed() {
    OnLevelFinished(false);
}

void TavikAnalyticsManager::OnLevelCompleted() {
    OnLevelFinished(true);
}

void TavikAnalyticsManager::OnLevelFinished(bool completed) {
    const game::GameData* data = gameData();
    if (!data) return;
    engine::PublisherSdk::LevelFinished(completed, static_cast<float>(TavikInt::ValueOf(data->frags)),
                                        std::to_string(TavikInt::ValueOf(data->levelNumber)));
    std::string scene = data->levelCurrentScene ? data->levelCurrentScene->value().SceneName() : std::string();
    // Spaces are removed before the scene becomes part of the event name: a completed "Level 3"
    // gives "LevelDuration:Testing:Level3:Complete". Without a current scene that part is empty.
    std::erase(scene, ' ');
    engine::AnalyticsSdk::DesignEvent("LevelDuration:Testing:" + scene + (completed ? ":Complete" : ":Fail"),
                                      data->levelDuration ? data->levelDuration->value() : 0.0f);
}

}  // namespace game

/*
 * Decides when an interstitial may be asked for. Spot takes occasions during a match, checks
 * captain count, cooldown and rate, and passes them to ShowFS, which applies its own limits and
 * publishes the placement through the game data. _lastFS holds the session time of the last grant,
 * while _value, raised by OnInterstitialShown, feeds the per-minute rate.
 */
#include "ui/meta/TavikAdsManager.h"

#include "core/GameData.h"

#include "engine/core/Log.h"

namespace game {

float TavikAdsManager::SessionPlaytime() const {
    const game::GameData* data = gameData();
    return data && data->sessionPlaytime ? data->sessionPlaytime->value() : 0.0f;
}

int TavikAdsManager::LevelNumber() const {
    const game::GameData* data = gameData();
    return data && data->levelNumber ? data->levelNumber->value() : 0;
}

float TavikAdsManager::_valuePerMin() const {
    return _value / (SessionPlaytime() / 60.0f);
}

float TavikAdsManager::targetValuePerMin() const {
    return valueBasedOnSessionPlaytime.Evaluate(SessionPlaytime());
}

void TavikAdsManager::OnCreate() {
    game::GameData* data = gameData();
    if (data) {
        for (TavikInt* total : {data->takeOverTotal.Get(), data->fragsTotal.Get(), data->mergeTotal.Get()})
            if (total) total->BindListener(TavikAction(this, &TavikAdsManager::OnTotalChanged));
    }
    // The starting value that shown ads add to: with levelCooldown 3, a player at level 1 starts
    // at 3.
    _value = LevelNumber() < levelCooldown ? static_cast<float>(levelCooldown) : targetValuePerMin();
    if (data && data->onLevelComplete)
        data->onLevelComplete->BindListener(TavikAction(this, &TavikAdsManager::OnLevelComplete));
}

void TavikAdsManager::ShowFS(const std::string& placement) {
    const float session = SessionPlaytime();
    // With minimumCooldown 60 and the last grant at 100 s, a request at 150 s is refused; one at
    // 160 s gets past this limit.
    if (session < startupCooldown || session - _lastFS < minimumCooldown || LevelNumber() < levelCooldown) return;
    engine::Log::Info("Show Ad", this);
    // Taken at the grant, so that a second occasion during the banner's countdown is refused.
    _lastFS = session;
    if (game::GameData* data = gameData(); data && data->ShowFS) data->ShowFS->set_value(placement);
}

void TavikAdsManager::Spot(const std::string& placement) {
    const game::GameData* data = gameData();
    const auto* instance = gameInstance();
    if (!spotAds || !instance || instance->captains.size() <= 2) return;
    const float session = SessionPlaytime();
    const float levelDuration = data && data->levelDuration ? data->levelDuration->value() : 0.0f;
    // Both the time since the last grant and the length of the level so far must reach
    // minimumSpotCooldown.
    if (session - _lastFS < minimumSpotCooldown || levelDuration < minimumSpotCooldown) return;
    // Only while this session has shown fewer interstitials per minute than the curve asks.
    if (session <= 0 || !(targetValuePerMin() > _value / (session / 60.0f))) return;
    // With _value 2 after 120 s the rate is 1 per minute, so the curve must ask for more than 1 to
    // get here. ShowFS can still refuse.
    ShowFS(placement);
}

void TavikAdsManager::OnInterstitialShown(const std::string& /*placement*/) {
    _value += 1;
}

}  // namespace game

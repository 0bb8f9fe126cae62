#pragma once

#include "core/TavikBehavior.h"

#include "engine/math/AnimationCurve.h"

#include <string>

namespace game {

// Paces interstitial ads by session play time, level number, the time since the last ad and
// an ads-per-minute target that follows a curve over the session. A granted request is
// published by writing its placement into the game data's `ShowFS`; the banner listening to it
// counts down and asks the publisher's SDK, and only an interstitial the SDK reports as shown
// counts toward the rate.
class TavikAdsManager : public TavikBehavior {
public:
    TavikAdsManager() = default;
    TavikAdsManager(const TavikAdsManager& other) = default;
    ~TavikAdsManager() override = default;

    // Session play seconds -> target interstitials per minute.
    engine::AnimationCurve valueBasedOnSessionPlaytime;
    float minimumCooldown = 15;
    float minimumSpotCooldown = 45;
    float startupCooldown = 45;
    int levelCooldown = 3;
    bool spotAds = false;

    // Interstitials shown per minute of this session (no caller in the game).
    float _valuePerMin() const;
    float targetValuePerMin() const;

    // Asks for an interstitial; refused silently by the pacing rules.
    virtual void ShowFS(const std::string& placement);
    // An in-match occasion.
    virtual void Spot(const std::string& placement);
    // The publisher's SDK showed a granted interstitial.
    virtual void OnInterstitialShown(const std::string& placement);

    float value() const { return _value; }
    float lastFS() const { return _lastFS; }

    void OnCreate() override;

private:
    float SessionPlaytime() const;
    int LevelNumber() const;
    void OnTotalChanged() { Spot("InGame"); }
    void OnLevelComplete() { spotAds = true; }

    float _value = 0;
    float _lastFS = 0;
};

}  // namespace game

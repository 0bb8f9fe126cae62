#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

struct PublisherSdkRecord {
    enum class Kind { LevelStarted, LevelFinished, InterstitialShown, InterstitialRefused, InterstitialClosed };
    Kind kind = Kind::LevelStarted;
    std::string levelNumber;
    bool levelCompleted = false;
    float score = 0;
    std::string placement;
};

// The publisher's SDK: level analytics and interstitial ads. Nothing reaches a network: each
// call is recorded and logged, and an interstitial "shows" for kInterstitialDuration seconds of
// unscaled time. Main thread only.
class PublisherSdk {
public:
    static constexpr float kInterstitialDuration = 1.0f;

    static void LevelStarted(std::string_view levelNumber);
    static void LevelFinished(bool levelCompleted, float score, std::string_view levelNumber);

    // `onClosed` runs from Update when the interstitial closes. A request while one shows, or
    // while no interstitial is available, is refused (recorded and logged) and its `onClosed`
    // runs at the next Update, so no caller waits for a close that never comes. `onResult` says
    // whether the interstitial was shown, before the call returns. With an `owner`, both are
    // dropped once the owner has been destroyed.
    static void ShowInterstitial(std::string_view placement, std::function<void()> onClosed = {},
                                 const Object* owner = nullptr, std::function<void(bool shown)> onResult = {});
    static bool IsInterstitialShowing();
    // Whether the ads network has an interstitial to show (on by default); off, every request is
    // refused as a real network without a fill would.
    static void SetInterstitialAvailable(bool available);

    // Called by the frame loop once per frame with the real frame time.
    static void Update(float unscaledDeltaTime);

    static std::vector<PublisherSdkRecord> RecordForTests();
    static void ClearRecordForTests();
    // Ends a showing interstitial and drops pending callbacks without calling them; clears the record.
    static void ResetForTests();
};

}  // namespace engine

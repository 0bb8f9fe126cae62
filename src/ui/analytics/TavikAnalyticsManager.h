#pragma once

#include "core/TavikBehavior.h"

namespace game {

// Reports the level flow to the publisher's SDK and a level-duration design event to the
// analytics SDK.
class TavikAnalyticsManager : public TavikBehavior {
public:
    TavikAnalyticsManager() = default;
    TavikAnalyticsManager(const TavikAnalyticsManager& other) = default;
    ~TavikAnalyticsManager() override = default;

    void OnFirstFrame() override;

protected:
    virtual void OnLevelStarted();
    virtual void OnLevelFailed();
    virtual void OnLevelCompleted();

private:
    void OnLevelFinished(bool completed);
};

}  // namespace game

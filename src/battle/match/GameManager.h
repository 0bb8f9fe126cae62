#pragma once

#include "core/BaseGameManager.h"

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace game {

class CaptainController;

// The game's match flow: the end rule on every captain death, the win history kept in the
// preference store, the victory sequence, and the next match's player and respawn counts.
class GameManager : public BaseGameManager {
public:
    static constexpr const char* WinsSequenceKey = "WinsSequence";

    GameManager() = default;
    GameManager(const GameManager& other) = default;
    ~GameManager() override = default;

    float resultCameraDelay = 2;
    float buildingsDelay = 1;
    float endCompleteDelay = 2;
    // At level 1 the menu step starts the match at once under the "Tutorial" view.
    bool tutorialStartsAtOnce = true;
    std::vector<int> wins;

    void OnCreate() override;
    void MainMenu(MainMenuType mainMenuType = MainMenuType::Default) override;
    void StartLevel() override;
    void LevelFail(bool endLevel = true) override;
    void LevelComplete(bool endLevel = true) override;
    void RetryLevel() override;
    void OnDestroyed() override;

    virtual void InitWinRate();
    virtual void UpdateWinRate(int won);
    // Called by every captain's death cascade, before it leaves the match record.
    virtual void OnCaptainDeath(CaptainController* captain);
    engine::Routine VictoryAnimation();

    // The delayed win is pending (the last bot died less than 3 real seconds ago).
    bool IsWinPending() const { return _pendingWin.IsActive(); }

private:
    void CancelPendingWin();
    void SetWinRate();

    engine::Tween _pendingWin;
    int _levelChanges = 0;
    uint64_t _levelLoadedToken = 0;
};

}  // namespace game

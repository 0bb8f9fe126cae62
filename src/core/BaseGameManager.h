#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <string>

namespace game {

// The game and level state machine: main menu, level start, fail or complete, level end, retry,
// skip and reset, kept in the game data's variables and announced through its events. The game's
// GameManager extends it; every operation is reached through its virtual slot so that overrides
// take effect wherever the base calls them.
class BaseGameManager : public TavikBehavior {
public:
    enum class MainMenuType : int32_t { Default = 0, Startup = 1, Retry = 2 };

    BaseGameManager() = default;
    BaseGameManager(const BaseGameManager& other) = default;
    ~BaseGameManager() override = default;

    int ExecutionOrder() const override { return -50; }

    // The last game manager created, or none.
    static BaseGameManager* Instance() { return _instance.Get(); }

    // Raised by StartLevel's completion bookkeeping: scene name, then 0 (started) or 2 (completed).
    engine::Event<const std::string&, int> OnLevelCompletion;
    std::string mainView = "Main";
    std::string gameView = "Game";
    std::string victoryView = "EndComplete";
    std::string failView = "EndFail";

    void OnCreate() override;
    void OnFirstFrame() override;
    virtual void MainMenu(MainMenuType mainMenuType = MainMenuType::Default);
    virtual void Home();
    void OnFrame() override;
    virtual void RefreshGameData() {}
    virtual void LevelDuration();
    virtual void CheckResolution();
    virtual void StartLevel();
    virtual void ResetLevelData();
    virtual void LevelFail(bool endLevel = true);
    virtual void LevelComplete(bool endLevel = true);
    virtual void LevelEnd();
    virtual void RetryLevel();
    virtual void SkipLevel();
    virtual void SetLoopCount();
    virtual void SetTargetFramerate();
    virtual void ResetData();
    void OnDestroyed() override;

    static constexpr const char* ShuffleSeedKey = "ShuffleSeed";
    static constexpr const char* PreviousLevelCompletionKey = "PreviousLevelCompletion";

protected:
    int _previousLevelNumber = 0;
    bool _gameStarted = false;
    bool _levelCompletion = false;
    bool _levelEnded = false;
    float _levelDuration = 0;
    engine::Vector2 _screenResolution;

private:
    // The scene name of the level in play; empty without one.
    std::string CurrentLevelSceneName() const;

    static inline engine::Ref<BaseGameManager> _instance;
};

}  // namespace game

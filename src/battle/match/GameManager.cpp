/*
 * Runs a match from menu to result. OnCaptainDeath judges a death: it fails the level at once or,
 * when the player's captain alone is left, schedules LevelComplete after kWinDelay. That wait can
 * be overtaken by the menu, a start, a retry, a loss, a level load or the player's death, so these
 * go through CancelPendingWin, which also raises _levelChanges for the delayed call to compare.
 * LevelFail and LevelComplete feed the win history kept in PlayerPrefs, from which winRate is
 * computed.
 */
#include "battle/match/GameManager.h"

#include "battle/buildings/Building.h"
#include "battle/units/CaptainController.h"
#include "battle/units/PlayerController.h"
#include "characters/camera/BaseCameraManager.h"
#include "core/GameData.h"
#include "core/TavikEvent.h"
#include "core/TavikFloat.h"
#include "core/TavikGameState.h"
#include "core/TavikInt.h"
#include "core/TavikLevelState.h"
#include "core/TavikSceneReference.h"
#include "feedback/Feedback.h"
#include "ui/meta/TavikAdsManager.h"
#include "ui/views/UIView.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Tweens.h"

#include <numeric>

namespace game {

namespace {

// Real seconds between the last bot's death and the win.
constexpr float kWinDelay = 3;

// Without game data the name is empty, so IsTutorial answers false.
std::string LevelSceneName(const game::GameData* data) {
    return data ? TavikSceneReference::ValueOf(data->levelCurrentScene).SceneName() : std::string();
}

bool IsTutorial(const game::GameData* data) { return LevelSceneName(data).find("Tutorial") != std::string::npos; }

void BlendCamera(const game::GameData* data, const std::string& name, bool instant) {
    if (BaseCameraManager* manager = data ? data->cameraManager.Get() : nullptr) manager->SetActiveCamera(name, instant);
}

}  // namespace

void GameManager::OnCreate() {
    BaseGameManager::OnCreate();
    InitWinRate();
    // A level that loads while a win is pending is another match: the win never reaches it.
    if (game::GameData* data = gameData(); data && data->onLevelLoaded)
        data->onLevelLoaded->BindListener(TavikAction(this, &GameManager::CancelPendingWin));
}

void GameManager::OnDestroyed() {
    CancelPendingWin();
    BaseGameManager::OnDestroyed();
}

// The rate is the mean of the window: 1, 0, 1, 1 gives 0.75. An empty window gives 0 instead of
// dividing by zero.
void GameManager::SetWinRate() {
    game::GameData* data = gameData();
    if (!data || !data->gameInstance) return;
    data->gameInstance->winRate =
        wins.empty() ? 0.0 : static_cast<double>(std::accumulate(wins.begin(), wins.end(), 0)) / static_cast<double>(wins.size());
}

void GameManager::InitWinRate() {
    game::GameData* data = gameData();
    const int sample = data ? std::max(data->winRateSample, 0) : 0;
    // The window starts as losses and keeps its length, since each stored result pushes out the
    // oldest entry. With a sample of 3, a stored "11" ends as 0, 1, 1; a longer history keeps its
    // newest results.
    wins.assign(static_cast<size_t>(sample), 0);
    if (engine::PlayerPrefs::HasKey(WinsSequenceKey)) {
        const std::string stored = engine::PlayerPrefs::GetString(WinsSequenceKey);
        bool skipped = false;
        for (char c : stored) {
            // Only results are history: any other character is a damaged store and is passed over.
            if (c != '0' && c != '1') {
                skipped = true;
                continue;
            }
            wins.push_back(c - '0');
            // With a sample of 0 this drops the result just added, so the window stays empty.
            if (!wins.empty()) wins.erase(wins.begin());
        }
        if (skipped) engine::Log::Warning(std::string(WinsSequenceKey) + " holds characters other than 0 and 1; they were ignored");
    }
    SetWinRate();
}

void GameManager::UpdateWinRate(int won) {
    if (wins.empty()) return;
    // Any nonzero value becomes 1, so the saved text holds just the two characters InitWinRate
    // accepts.
    wins.push_back(won != 0 ? 1 : 0);
    wins.erase(wins.begin());
    SetWinRate();
    std::string text;
    for (int w : wins) text.push_back(static_cast<char>('0' + w));
    engine::PlayerPrefs::SetString(WinsSequenceKey, text);
}

void GameManager::MainMenu(MainMenuType mainMenuType) {
    CancelPendingWin();
    game::GameData* data = gameData();
    if (data) {
        // The states and the duration are reset before onMainMenu goes out, so its listeners
        // already see menu values.
        if (data->gameState) data->gameState->set_value(GameState::Menu);
        if (data->levelState) data->levelState->set_value(LevelState::Startup);
        if (data->levelDuration) data->levelDuration->set_value(0.0f);
    }
    SetLoopCount();
    if (data && data->onMainMenu) data->onMainMenu->Dispatch();
    Feedback::Execute("Victory_Reset");
    // On level 1 this path goes straight into play and shows neither Main nor Matchmaking.
    if (tutorialStartsAtOnce && data && TavikInt::ValueOf(data->levelNumber) == 1) {
        BlendCamera(data, "Follow Virtual Camera", true);
        UIView::Show("Tutorial");
        StartLevel();
        return;
    }
    const bool skip = data && data->skipMainMenuAfterStartup;
    UIView::Show(mainMenuType == MainMenuType::Default && skip ? "Matchmaking" : "Main");
}

void GameManager::StartLevel() {
    CancelPendingWin();
    BaseGameManager::StartLevel();
}

void GameManager::RetryLevel() {
    CancelPendingWin();
    BaseGameManager::RetryLevel();
}

void GameManager::CancelPendingWin() {
    // Raised even when no win is pending, so a delayed call that still runs after the kill finds
    // another number and gives up.
    ++_levelChanges;
    if (_pendingWin.IsActive()) _pendingWin.Kill(false);
    _pendingWin = engine::Tween();
}

// The dying captain must already have isDead set, or it counts as a survivor below and the win is
// not scheduled.
void GameManager::OnCaptainDeath(CaptainController* captain) {
    if (!captain) return;
    game::GameData* data = gameData();
    const bool isPlayer = dynamic_cast<PlayerController*>(captain) != nullptr;
    // The player's death ends any pending win: a dead player never wins.
    if (isPlayer) CancelPendingWin();
    if (isPlayer && captain->Skill("respawn") == 0) {
        Feedback::Execute("Time_Resume");
        LevelFail(true);
        return;
    }
    CaptainController* survivor = nullptr;
    int alive = 0;
    if (auto* instance = data ? data->gameInstance.get() : nullptr)
        for (const auto& ref : instance->captains)
            if (CaptainController* c = ref.Get(); c && !c->isDead) {
                ++alive;
                survivor = c;
            }
    // The match goes on while two or more captains live, or when the one that died has a respawn
    // skill of 1.
    if (alive > 1 || captain->Skill("respawn") == 1) return;
    // The last one standing must be the player's captain for the match to be won.
    if (alive != 1 || !dynamic_cast<PlayerController*>(survivor)) return;
    TavikAdsManager* ads = nullptr;
    if (data && data->TryGetManager(ads) && ads) ads->ShowFS("LevelEnd");
    Feedback::Execute("Time_Resume");
    CancelPendingWin();
    // Read after CancelPendingWin, which raises the count; a number taken before it would not
    // match and the win would be dropped.
    const int epoch = _levelChanges;
    engine::Ref<GameManager> self(this);
    engine::Ref<CaptainController> winner(survivor);
    _pendingWin = engine::Tweens::DelayedCall(
        kWinDelay,
        [self, winner, epoch] {
            GameManager* manager = self.Get();
            if (!manager || manager->_levelChanges != epoch) return;
            const CaptainController* player = winner.Get();
            // The survivor may have died or gone during the delay, so it is checked again.
            if (!player || player->isDead) return;
            // Cleared before LevelComplete, so a cancel made from there does not kill the tween
            // whose callback is running.
            manager->_pendingWin = engine::Tween();
            manager->LevelComplete(true);
        },
        true);
}

void GameManager::LevelFail(bool endLevel) {
    // Comes first so that a win already scheduled cannot follow the loss.
    CancelPendingWin();
    if (game::GameData* data = gameData(); data && data->trophies) data->trophies->set_value(0);
    UpdateWinRate(0);
    BaseGameManager::LevelFail(endLevel);
}

void GameManager::LevelComplete(bool endLevel) {
    game::GameData* data = gameData();
    Feedback::Execute("Time_Resume");
    UpdateWinRate(1);
    const bool tutorial = IsTutorial(data);
    // victoryView is swapped just for the base call and put back after it, so later levels keep
    // the configured view.
    const std::string view = victoryView;
    if (tutorial) victoryView = "EndComplete";
    BaseGameManager::LevelComplete(endLevel);
    victoryView = view;
    if (tutorial || !data) return;
    StartRoutine(VictoryAnimation());
    const float level = static_cast<float>(TavikInt::ValueOf(data->levelNumber));
    // A curve without keys leaves its count as it was. The cast drops the fraction, so 4.7 becomes
    // 4.
    if (!data->playerCounts.keys().empty()) data->playerCount = static_cast<int>(data->playerCounts.Evaluate(level));
    if (!data->maxRespawnCounts.keys().empty()) data->maxRespawnCount = static_cast<int>(data->maxRespawnCounts.Evaluate(level));
}

engine::Routine GameManager::VictoryAnimation() {
    game::GameData* data = gameData();
    if (!data) co_return;
    UIView::Show("EndComplete");
    BlendCamera(data, "Victory", false);
    if (data->player) Feedback::Execute("Victory")->SetTarget(data->player->gameObject());
    co_await engine::RealSeconds(resultCameraDelay);
    // The list is copied because the routine waits between its steps; changes to the instance's
    // buildings meanwhile do not disturb the loops.
    std::vector<engine::Ref<Building>> towers = data->gameInstance ? data->gameInstance->buildings : std::vector<engine::Ref<Building>>{};
    for (const auto& ref : towers)
        if (Building* tower = ref.Get(); tower && tower->team() != 0) tower->set_Health(0);
    BlendCamera(data, "Result", false);
    co_await engine::RealSeconds(buildingsDelay);
    for (const auto& ref : towers) {
        // Looked up again because a tower can disappear during the waits.
        Building* tower = ref.Get();
        if (!tower || tower->team() == 0) continue;
        tower->SetTeam(0);
        // Towers turn one after another: five of them take about half a second.
        co_await engine::Seconds(0.1f);
    }
    co_await engine::RealSeconds(endCompleteDelay);
}

}  // namespace game

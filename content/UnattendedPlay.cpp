#include "content/UnattendedPlay.h"

#include "content/Content.h"
#include "content/battle/BotContent.h"
#include "content/characters/BattleCharacters.h"
#include "content/ui/Hud.h"

#include "battle/map/MapObject.h"
#include "battle/units/CaptainController.h"
#include "battle/units/ProcAbility.h"
#include "battle/units/SoldierController.h"
#include "core/GameData.h"
#include "core/TavikEvent.h"
#include "core/TavikInt.h"
#include "core/TavikLevelState.h"
#include "core/TavikSceneReference.h"

#include "core/BaseGameData.h"
#include "core/BaseGameManager.h"
#include "ui/views/UIView.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstdio>

namespace content {
namespace {

bool LevelReady() {
    game::BaseGameData* data = game::BaseGameData::Instance();
    return data && !game::TavikBool::ValueOf(data->isLoadingLevel);
}

// The boot screen has handed over and the first level is loaded.
bool GameReady() {
    return game::BaseGameManager::Instance() && !engine::SceneManager::GetSceneByName(BootScenePath()).IsValid() &&
           LevelReady();
}

bool Playing() {
    game::BaseGameData* data = game::BaseGameData::Instance();
    return data && data->IsPlaying();
}
// Began, and perhaps already over: only the menu step puts a level back to its start-up state.
bool Started() {
    game::BaseGameData* data = game::BaseGameData::Instance();
    return data && data->levelState && data->levelState->value() != game::LevelState::Startup;
}
// The main menu waits for its play button, or the level began by itself (the tutorial level
// starts without a menu).
bool MenuOrPlaying() { return LevelReady() && (game::UIView::IsVisible("Main") || Playing()); }
bool WinShown() { return game::UIView::IsVisible("EndComplete"); }
bool FailShown() { return game::UIView::IsVisible("EndFail"); }

// Long enough for any show animation and the matchmaking screen; a button that never comes ends
// the run.
constexpr float kButtonWait = 15;
constexpr float kStartWait = 1;

const char* ResultName(UnattendedPlay::Result result) {
    switch (result) {
        case UnattendedPlay::Result::Win:
            return "win";
        case UnattendedPlay::Result::Loss:
            return "loss";
        case UnattendedPlay::Result::Unfinished:
            return "unfinished";
    }
    return "?";
}

int CounterValue(const engine::Ref<game::TavikInt>& counter) { return counter ? game::TavikInt::ValueOf(counter) : 0; }

template <class Unit>
int Alive(const std::vector<engine::Ref<Unit>>& units) {
    int alive = 0;
    for (const auto& unit : units) alive += unit && !unit->isDead;
    return alive;
}

// What the match's own record and counters say at its end.
std::string MatchFacts(const game::GameData* data) {
    const auto* match = data ? data->gameInstance.get() : nullptr;
    const game::MapObject* map = match ? match->mapObject.Get() : nullptr;
    char facts[256];
    std::snprintf(facts, sizeof facts, "map '%s', kills %d, take-overs %d, merges %d, captains %d, soldiers %d",
                  map ? map->name.c_str() : "", data ? CounterValue(data->frags) : 0,
                  data ? CounterValue(data->takeOver) : 0, data ? CounterValue(data->merge) : 0,
                  match ? Alive(match->captains) : 0, match ? Alive(match->soldiers) : 0);
    return facts;
}

// A captain's skills are its own copies of the template's: what it took is what it lacks.
int SkillsTaken(const game::CaptainController* captain, const game::GameData* data) {
    const engine::GameObject* authored = data ? data->captainTemplate.Get() : nullptr;
    const auto* template_ = authored ? authored->GetComponentInChildren<game::ProcAbility>(true) : nullptr;
    return captain ? std::max(0, SkillChoicesLeft(template_) - SkillChoicesLeft(captain->procAbility.Get())) : 0;
}

}  // namespace

// The shown button with that action (and leading to `view`, when given), once its view takes
// touches (its show animation done).
game::UIButton* ShownButton(game::UIButton::Action action, const char* view) {
    for (game::UIButton* button : engine::FindObjectsOfType<game::UIButton>(false)) {
        if (button->action != action || !button->isActiveAndEnabled()) continue;
        if (view && button->view != view) continue;
        auto* receiver = button->GetComponentInParent<engine::GraphicRaycaster>();
        if (receiver && receiver->isActiveAndEnabled()) return button;
    }
    return nullptr;
}

const char* MatchStats::WinnerName(Winner winner) {
    switch (winner) {
        case Winner::Player:
            return "player";
        case Winner::Bot:
            return "bot";
        case Winner::Unfinished:
            return "unfinished";
    }
    return "?";
}

void StartAtLevel(int level) {
    game::GameData* data = game::GameData::Instance();
    if (!data || !data->levelNumber || level < 1) return;
    // The level scene sizes its match by its number.
    data->levelNumber->SetValue(level);
}

void UnattendedPlay::OnCreate() {
    TavikBehavior::OnCreate();
    if (game::GameData* data = gameData()) {
        DriveThePlayerByBot(data->playerTemplate.Get());
        // From the start itself: the touch that started it is seen some frames later.
        if (data->onLevelStart) data->onLevelStart->BindListener(game::TavikAction(this, [this] { BeginMatch(); }));
    }
    game::CaptainController::OnCaptainDeath().Subscribe(
        gameObject(), [this](game::CaptainController* captain) { OnCaptainDeath(captain); });
    game::CaptainController::OnCaptainKill().Subscribe(
        gameObject(), [this](game::CaptainController* victim, game::CaptainController* killer) {
            OnCaptainKill(victim, killer);
        });
}

int UnattendedPlay::PlayerCards() const {
    const auto* pick = GetComponent<UnattendedSkillPick>();
    return pick ? pick->picks() : 0;
}

void UnattendedPlay::BeginMatch() {
    _match = MatchStats{};
    _inMatch = true;
    _cardsAtStart = PlayerCards();
    _mergesBefore = _takeOversBefore = 0;
    SampleMatch();
}

void UnattendedPlay::OnCaptainDeath(game::CaptainController* captain) {
    if (!_inMatch || !captain) return;
    ++_match.captainDeaths;
    game::GameData* data = gameData();
    if (!captain->isPlayer()) {
        _match.botSkills += SkillsTaken(captain, data);
    } else if (data) {
        // Banked at each death: a respawned player's captain counts again from 0.
        _mergesBefore += CounterValue(data->merge);
        _takeOversBefore += CounterValue(data->takeOver);
    }
}

void UnattendedPlay::OnCaptainKill(game::CaptainController* /*victim*/, game::CaptainController* killer) {
    if (_inMatch && killer && killer->isPlayer()) ++_match.kills;
}

void UnattendedPlay::SampleMatch() {
    const game::GameData* data = gameData();
    const auto* match = data ? data->gameInstance.get() : nullptr;
    if (!match) return;
    _match.peakSoldiers = std::max(_match.peakSoldiers, Alive(match->soldiers));
    _match.captains = std::max(_match.captains, Alive(match->captains));
    for (const auto& ref : match->captains) {
        const game::CaptainController* captain = ref.Get();
        if (!captain || captain->isDead) continue;
        _match.peakMergeLevel = std::max(_match.peakMergeLevel, captain->mergeLevel);
        if (captain->isPlayer())
            _match.peakPlayerSoldiers = std::max(_match.peakPlayerSoldiers, static_cast<int>(captain->soldiers.size()));
    }
}

void UnattendedPlay::OnFrame() {
    TavikBehavior::OnFrame();
    if (_inMatch) SampleMatch();
}

namespace {
engine::Routine TapAt(engine::Vector2 centre) {
    engine::InputFeed::TouchDown(0, centre);
    co_await engine::NextFrame();
    engine::InputFeed::TouchUp(0, centre);
    co_await engine::NextFrame();
}
}  // namespace

// The rectangle is read before the first frame passes, so it may go while the finger is down.
engine::Routine TapCentreOf(engine::RectTransform& rect) {
    engine::Canvas::ForceUpdateCanvases();
    const auto corners = rect.GetWorldCorners();
    // The master canvas is a screen-space overlay: world corners are screen pixels.
    return TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

void UnattendedPlay::OnFirstFrame() { StartRoutine(Play()); }

engine::Routine UnattendedPlay::Tap(game::UIButton::Action action, bool* tapped, const char* view) {
    *tapped = false;
    const double giveUp = engine::Time::unscaledTime() + kButtonWait;
    while (!ShownButton(action, view) && engine::Time::unscaledTime() < giveUp) co_await engine::NextFrame();
    game::UIButton* button = ShownButton(action, view);
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) co_return;
    co_await TapCentreOf(*rect);
    *tapped = true;
}

void UnattendedPlay::Record(Result result, int level, double seconds) {
    ++_counts[static_cast<size_t>(result)];
    game::GameData* data = gameData();
    SampleMatch();
    _inMatch = false;
    MatchStats& match = _match;
    match.level = level;
    match.scene = data ? game::TavikSceneReference::ValueOf(data->levelCurrentScene).SceneName() : "";
    const game::MapObject* map = data && data->gameInstance ? data->gameInstance->mapObject.Get() : nullptr;
    match.map = map ? map->name : "";
    match.winner = result == Result::Win    ? MatchStats::Winner::Player
                   : result == Result::Loss ? MatchStats::Winner::Bot
                                            : MatchStats::Winner::Unfinished;
    match.seconds = seconds;
    match.cards = PlayerCards() - _cardsAtStart;
    // A dead player's counters were banked at its death; only a live captain's are still to add.
    const game::CaptainController* player = game::CaptainController::LiveCaptain(0);
    const bool playerLives = data && player && player->isPlayer() && !player->isDead;
    match.merges = _mergesBefore + (playerLives ? CounterValue(data->merge) : 0);
    match.takeOvers = _takeOversBefore + (playerLives ? CounterValue(data->takeOver) : 0);
    if (const auto* instance = data ? data->gameInstance.get() : nullptr)
        for (const auto& ref : instance->captains)
            if (const game::CaptainController* captain = ref.Get(); captain && !captain->isDead && !captain->isPlayer())
                match.botSkills += SkillsTaken(captain, data);
    _stats.push_back(match);
    if (_stats.size() > kLinesKept) _stats.pop_front();

    char line[640];
    std::snprintf(line, sizeof line,
                  "match %d of %d: level %d '%s', %s, %s, %.2f s, captain deaths %d, skill cards %d, bot skills %d, "
                  "peak soldiers %d",
                  levelsPlayed(), levelCount, level, match.scene.c_str(), MatchFacts(data).c_str(), ResultName(result),
                  seconds, match.captainDeaths, match.cards, match.botSkills, match.peakSoldiers);
    _lines.emplace_back(line);
    if (_lines.size() > kLinesKept) _lines.pop_front();
    engine::Log::Info("Unattended play: " + _lines.back());
}

engine::Routine UnattendedPlay::Play() {
    co_await engine::Until([] { return GameReady(); });
    bool tapped = false;
    while (levelsPlayed() < levelCount) {
        co_await engine::Until([] { return MenuOrPlaying(); });
        // The menu's play button leads through the matchmaking screen to the match's start.
        if (!Playing() && game::UIView::IsVisible("Main"))
            co_await Tap(game::UIButton::Action::None, &tapped, "Matchmaking");
        // The match's start button comes once matchmaking has found every player; a touch on a
        // play button that is still leaving does nothing, so touch until the match runs.
        const double giveUp = engine::Time::unscaledTime() + kButtonWait;
        while (!Started() && engine::Time::unscaledTime() < giveUp) {
            if (!ShownButton(game::UIButton::Action::Play)) {
                co_await engine::NextFrame();
                continue;
            }
            co_await Tap(game::UIButton::Action::Play, &tapped);
            // The start can follow the touch by a few frames.
            const double settle = engine::Time::unscaledTime() + kStartWait;
            while (!Started() && engine::Time::unscaledTime() < settle) co_await engine::NextFrame();
        }
        if (!Started()) {
            engine::Log::Error("Unattended play: the play button did not start the level", this);
            _stopped = true;
            break;
        }
        game::GameData* data = gameData();
        const int level = data ? game::TavikInt::ValueOf(data->levelNumber) : 0;
        const double start = engine::Time::time();
        const float cap = matchSeconds;
        // The match's own rules end it; the cap only stops a match that never ends.
        co_await engine::Until([start, cap] { return WinShown() || FailShown() || engine::Time::time() - start >= cap; });
        const double seconds = engine::Time::time() - start;
        Result result = WinShown() ? Result::Win : FailShown() ? Result::Loss : Result::Unfinished;
        if (result == Result::Unfinished) {
            game::BaseGameManager* manager = game::BaseGameManager::Instance();
            if (!manager) {
                _stopped = true;
                break;
            }
            manager->LevelFail();
            co_await engine::Until([] { return FailShown(); });
        }
        Record(result, level, seconds);
        const bool won = result == Result::Win;
        co_await Tap(won ? game::UIButton::Action::Next : game::UIButton::Action::Skip, &tapped);
        if (!tapped || !game::UIView::IsVisible("Main")) {
            engine::Log::Error("Unattended play: the end screen's button did not lead to the next level", this);
            _stopped = true;
            break;
        }
    }
    co_await engine::Until([] { return LevelReady(); });
    engine::Application::Quit();
}

}  // namespace content

#include "content/ui/ViewTour.h"

#include "content/UnattendedPlay.h"

#include "battle/units/ProcAbility.h"
#include "characters/BaseCharacterController.h"
#include "core/BaseGameManager.h"
#include "core/GameData.h"
#include "core/TavikBool.h"
#include "core/TavikInt.h"
#include "core/TavikLevelState.h"
#include "debug/DebugButton.h"
#include "ui/hud/UIUpgrades.h"
#include "ui/meta/MissionManager.h"
#include "ui/meta/UILeagueHeader.h"
#include "ui/meta/UIPopulateLeague.h"
#include "ui/views/UIButton.h"
#include "ui/views/UIView.h"

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace content {
namespace {

using game::UIButton;
using game::UIView;

game::GameData* Data() { return game::GameData::Instance(); }

bool LevelReady() {
    game::GameData* data = Data();
    return data && game::BaseGameManager::Instance() && !game::TavikBool::ValueOf(data->isLoadingLevel);
}

bool Started() {
    game::GameData* data = Data();
    return data && data->levelState && data->levelState->value() != game::LevelState::Startup;
}

// Waits for a condition for at most `seconds` of real time; whether it held.
engine::Routine WaitFor(std::function<bool()> done, float seconds, bool* held) {
    const double giveUp = engine::Time::unscaledTime() + seconds;
    while (!done() && engine::Time::unscaledTime() < giveUp) co_await engine::NextFrame();
    *held = done();
}

// Taps the shown button with that action (and leading to `view`, when given) once it takes touches.
engine::Routine TapButton(UIButton::Action action, const char* view, bool* tapped) {
    co_await WaitFor([action, view] { return ShownButton(action, view) != nullptr; }, 20, tapped);
    UIButton* button = ShownButton(action, view);
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    *tapped = rect != nullptr;
    if (rect) co_await TapCentreOf(*rect);
}

}  // namespace

const std::vector<std::string>& ViewTour::Names() {
    static const std::vector<std::string> names = {"boot",    "main",   "matchmaking", "tutorial", "match",
                                                   "skills",  "victory", "defeat",     "league",   "missions",
                                                   "colours", "debug"};
    return names;
}

bool ViewTour::IsName(const std::string& name) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void ViewTour::OnFirstFrame() {
    // The shortcut button shows only once stored; it is read as the screens are built.
    if (view == "debug") engine::PlayerPrefs::SetInt(game::DebugButton::kShownKey, 1);
    StartRoutine(Tour());
}

engine::Routine ViewTour::Fail(const std::string& step) {
    engine::Log::Error("View tour to '" + view + "': " + step + " did not come", this);
    _failed = true;
    if (quitWhenShown) engine::Application::Quit();
    co_return;
}

engine::Routine ViewTour::ToMenu(bool fullMatch) {
    bool held = false;
    co_await WaitFor([] { return LevelReady() && (UIView::IsVisible("Main") || Data()->IsPlaying()); }, 60, &held);
    if (!held) co_return co_await Fail("the main menu or the first level");
    // The first level is the tutorial, played at once: won, its end screen leads to the menu.
    if (Data()->IsPlaying()) {
        // Five captains, as the levels have from the sixth on: the fullest HUD. Set before the
        // tutorial's win, so that its next level is built for them.
        if (fullMatch) {
            if (game::TavikInt* level = Data()->levelNumber.Get()) level->SetValue(5);
            Data()->playerCount = 5;
        }
        game::BaseGameManager::Instance()->LevelComplete();
        co_await TapButton(UIButton::Action::Next, nullptr, &held);
        if (!held) co_return co_await Fail("the tutorial's victory screen");
    }
    co_await WaitFor([] { return LevelReady() && UIView::IsVisible("Main"); }, 60, &held);
    if (!held) co_return co_await Fail("the main menu");
}

engine::Routine ViewTour::ToMatch() {
    co_await ToMenu(true);
    if (_failed) co_return;
    bool held = false;
    co_await TapButton(UIButton::Action::None, "Matchmaking", &held);
    if (!held) co_return co_await Fail("the play button");
    co_await TapButton(UIButton::Action::Play, nullptr, &held);
    if (held) co_await WaitFor([] { return Started(); }, 10, &held);
    if (!held) co_return co_await Fail("the match's start");
    // Long enough for the leaderboard's rows and the pointers to settle.
    co_await engine::Seconds(4);
}

engine::Routine ViewTour::Tour() {
    bool held = false;
    if (view == "boot") {
        co_await engine::Frames(2);
    } else if (view == "tutorial") {
        co_await WaitFor([] { return LevelReady() && Data()->IsPlaying(); }, 60, &held);
        if (!held) co_return co_await Fail("the tutorial level");
        co_await engine::Seconds(3);
    } else if (view == "main" || view == "colours") {
        co_await ToMenu(false);
        if (_failed) co_return;
        if (view == "colours") UIView::Show("ColorPicker");
        co_await engine::RealSeconds(1);
    } else if (view == "debug") {
        // Over a match, where every tweakable class has registered its members.
        co_await ToMatch();
        if (_failed) co_return;
        UIView::Show("Debug");
        if (auto* fps = engine::AssetRegistry::Find<game::TavikBool>("showFPSDebug")) fps->SetValue(true);
        co_await engine::RealSeconds(1);
    } else if (view == "matchmaking") {
        co_await ToMenu(false);
        if (_failed) co_return;
        co_await TapButton(UIButton::Action::None, "Matchmaking", &held);
        if (!held) co_return co_await Fail("the play button");
        co_await engine::RealSeconds(0.5f);
    } else {
        // The rest are screens of a match on a level past the tutorial.
        co_await ToMatch();
        if (_failed) co_return;
        game::BaseGameManager* manager = game::BaseGameManager::Instance();
        if (view == "skills") {
            auto* captain = Data()->player.Get();
            auto* ability = captain ? captain->GetComponentInChildren<game::ProcAbility>() : nullptr;
            auto panels = engine::FindObjectsOfType<game::UIUpgrades>(true);
            if (!ability || panels.empty()) co_return co_await Fail("the player's skills");
            std::vector<int> offered;
            for (int i = 0; i < std::min(3, ability->SkillsOnOffer()); ++i) offered.push_back(i);
            panels.front()->ShowSkills(ability, offered);
            co_await engine::Frames(30);
        } else if (view == "missions") {
            auto managers = engine::FindObjectsOfType<game::MissionManager>(true);
            game::MissionManager* missions = managers.empty() ? nullptr : managers.front();
            if (!missions || !missions->currentMission) co_return co_await Fail("the match's mission");
            const auto& mission = *missions->currentMission;
            if (game::TavikInt* counter = mission.data.variable.Get())
                counter->SetValue(mission.start + mission.target);
            co_await engine::Seconds(1);
        } else if (view == "victory" || view == "league") {
            // More crowns than any rival of the ladder made at the tutorial's win: this win tops
            // the league.
            if (game::TavikInt* crowns = Data()->crowns.Get(); crowns && view == "league") crowns->SetValue(1000);
            manager->LevelComplete();
            co_await WaitFor([] { return UIView::IsVisible("EndComplete"); }, 10, &held);
            if (!held) co_return co_await Fail("the victory screen");
            if (view == "league") {
                // The new league's icon comes forward, then the screen waits for a tap.
                co_await WaitFor(
                    [] {
                        for (const game::UILeagueHeader* header : engine::FindObjectsOfType<game::UILeagueHeader>())
                            if (const engine::Button* close = header->levelUpClickable.Get(); close && close->isActiveAndEnabled())
                                return true;
                        return false;
                    },
                    20, &held);
                if (!held) co_return co_await Fail("the new league");
            }
            // The ladder's rows and the league's icon settle.
            co_await engine::RealSeconds(view == "league" ? 2.0f : 4.0f);
        } else if (view == "defeat") {
            manager->LevelFail();
            co_await WaitFor([] { return UIView::IsVisible("EndFail"); }, 10, &held);
            if (!held) co_return co_await Fail("the defeat screen");
            co_await engine::RealSeconds(1);
        }
    }
    _shown = true;
    if (quitWhenShown) engine::Application::Quit();
}

}  // namespace content

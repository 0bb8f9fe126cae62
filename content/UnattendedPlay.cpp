#include "content/UnattendedPlay.h"

#include "content/Content.h"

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
// The main menu waits for its play button, or the level began by itself (the tutorial level
// starts without a menu).
bool MenuOrPlaying() { return LevelReady() && (game::UIView::IsVisible("Main") || Playing()); }
bool WinShown() { return game::UIView::IsVisible("EndComplete"); }
bool FailShown() { return game::UIView::IsVisible("EndFail"); }

// The shown button with that action (and leading to `view`, when given), once its view takes
// touches (its show animation done).
game::UIButton* ShownButton(game::UIButton::Action action, const char* view = nullptr) {
    for (game::UIButton* button : engine::FindObjectsOfType<game::UIButton>(false)) {
        if (button->action != action || !button->isActiveAndEnabled()) continue;
        if (view && button->view != view) continue;
        auto* receiver = button->GetComponentInParent<engine::GraphicRaycaster>();
        if (receiver && receiver->isActiveAndEnabled()) return button;
    }
    return nullptr;
}

// Long enough for any show animation; a button that never comes ends the run.
constexpr float kButtonWait = 5;

}  // namespace

void UnattendedPlay::OnFirstFrame() { StartRoutine(Play()); }

engine::Routine UnattendedPlay::Tap(game::UIButton::Action action, bool* tapped, const char* view) {
    *tapped = false;
    const double giveUp = engine::Time::unscaledTime() + kButtonWait;
    while (!ShownButton(action, view) && engine::Time::unscaledTime() < giveUp) co_await engine::NextFrame();
    game::UIButton* button = ShownButton(action, view);
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) co_return;
    engine::Canvas::ForceUpdateCanvases();
    const auto corners = rect->GetWorldCorners();
    // The master canvas is a screen-space overlay: world corners are screen pixels.
    const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine::InputFeed::TouchDown(0, centre);
    co_await engine::NextFrame();
    engine::InputFeed::TouchUp(0, centre);
    co_await engine::NextFrame();
    *tapped = true;
}

engine::Routine UnattendedPlay::Play() {
    co_await engine::Until([] { return GameReady(); });
    bool tapped = false;
    while (_levelsPlayed < levelCount) {
        co_await engine::Until([] { return MenuOrPlaying(); });
        // The menu's play button leads through the matchmaking screen to the match's start.
        if (!Playing() && game::UIView::IsVisible("Main"))
            co_await Tap(game::UIButton::Action::None, &tapped, "Matchmaking");
        if (!Playing()) co_await Tap(game::UIButton::Action::Play, &tapped);
        if (!Playing()) {
            engine::Log::Error("Unattended play: the play button did not start the level", this);
            break;
        }
        co_await engine::Seconds(levelSeconds);
        game::BaseGameManager* manager = game::BaseGameManager::Instance();
        if (!manager) break;
        const bool lose = failEvery > 0 && (_levelsPlayed + 1) % failEvery == 0;
        if (lose) {
            manager->LevelFail();
            co_await engine::Until([] { return FailShown(); });
        } else {
            manager->LevelComplete();
            co_await engine::Until([] { return WinShown(); });
        }
        co_await Tap(lose ? game::UIButton::Action::Skip : game::UIButton::Action::Next, &tapped);
        if (!tapped || !game::UIView::IsVisible("Main")) {
            engine::Log::Error("Unattended play: the end screen's button did not lead to the next level", this);
            break;
        }
        ++_levelsPlayed;
        if (lose) ++_levelsLost;
        engine::Log::Info("Unattended play: " + std::to_string(_levelsPlayed) + " of " + std::to_string(levelCount) +
                          " levels played");
    }
    co_await engine::Until([] { return LevelReady(); });
    engine::Application::Quit();
}

}  // namespace content

/*
 * Stages a search for players that is purely a matter of timing: the number comes from the level
 * or match at hand, and random waits reveal the players. Enabling starts the Animation routine,
 * which rebuilds the lozenges and finally shows `view`, while Space shows the "Drag" view and
 * stops the routine. Enabling also reloads the level when the player's colour has changed. In the
 * editor, a scene whose name contains "Testing" skips all this and starts the level directly.
 */
#include "ui/meta/UIMatchmaking.h"

#include "battle/map/MapSpawner.h"
#include "battle/units/CaptainController.h"
#include "battle/units/ColorData.h"
#include "characters/camera/BaseCameraManager.h"
#include "core/BaseGameManager.h"
#include "core/GameData.h"
#include "core/LevelManager.h"
#include "core/TavikSceneReference.h"
#include "ui/views/UIView.h"
#include "util/utilities/ObjectFinders.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kFollowCamera = "Follow Virtual Camera";

std::string LevelSceneName(const game::GameData* data) {
    return data ? TavikSceneReference::ValueOf(data->levelCurrentScene).SceneName() : std::string();
}

void SwitchCamera(const game::GameData* data) {
    if (BaseCameraManager* manager = data ? data->cameraManager.Get() : nullptr)
        manager->SetActiveCamera(kFollowCamera, true);
}

std::string FoundText(int found, int count) {
    return "Players found " + std::to_string(found) + "/" + std::to_string(count);
}

}  // namespace

// Copies the settings only. The routine handle and the spawned lozenges belong to the source
// object, so the copy starts without them.
UIMatchmaking::UIMatchmaking(const UIMatchmaking& other)
    : TavikBehavior(other),
      view(other.view),
      durationRange(other.durationRange),
      playerFoundText(other.playerFoundText),
      losangesParent(other.losangesParent),
      losangeTemplate(other.losangeTemplate) {}

int UIMatchmaking::PlayerCount() const {
    const game::GameData* data = gameData();
    // Matches anywhere in the scene name, so "Arena_1v1_02" gives 2 without a look at captains or
    // builder.
    if (LevelSceneName(data).find("1v1") != std::string::npos) return 2;
    // What the match holds: its captains once they stand, else the teams its builder places (the
    // game data's player count is only what the builder is asked for).
    if (const auto* instance = data ? data->gameInstance.get() : nullptr) {
        const auto& captains = instance->captains;
        // Entries may be empty Refs, so only live captains count. If none is alive, the search
        // goes on to the builder instead of returning 0.
        const auto standing = std::count_if(captains.begin(), captains.end(), [](const auto& c) { return c.Get() != nullptr; });
        if (standing > 0) return static_cast<int>(standing);
    }
    if (const MapSpawner* builder = TavikUtilities::FindLoadedObjectOfType<MapSpawner>(true)) return builder->TeamsNeeded();
    // At least the player itself.
    return std::max(data ? data->playerCount : 1, 1);
}

void UIMatchmaking::OnEnabled() {
    game::GameData* data = gameData();
    if (engine::Application::isEditor() && LevelSceneName(data).find("Testing") != std::string::npos) {
        UIView::Show("Game");
        if (BaseGameManager* manager = BaseGameManager::Instance()) manager->StartLevel();
        SwitchCamera(data);
        return;
    }
    _animation = StartRoutine(Animation());
    if (auto* instance = gameInstance(); instance && instance->hasChangedPlayerColor) {
        // The level takes the new team colours as it is built again.
        LevelManager::ReloadLevel();
        // Cleared once the reload has been requested, or each later enabling would reload the
        // level again.
        instance->hasChangedPlayerColor = false;
    }
}

void UIMatchmaking::OnFrame() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    Skip();
    // Without this the routine would run on and at its end switch from the match to `view`.
    StopRoutine(_animation);
    _animation = {};
}

void UIMatchmaking::Skip() {
    UIView::Show("Drag");
    SwitchCamera(gameData());
}

engine::Routine UIMatchmaking::Animation() {
    _losangesChildren.clear();
    engine::Transform* parent = losangesParent.Get();
    if (parent) {
        // Works on a copy of the child list, because destroying children may alter the list being
        // walked.
        std::vector<engine::Transform*> old(parent->children());
        for (engine::Transform* child : old) Destroy(child->gameObject());
    }
    const int count = PlayerCount();
    // The player counts as already found: the text starts at 1, and only the first lozenge is lit
    // below.
    if (engine::Text* text = playerFoundText.Get()) text->set_text(FoundText(1, count));
    const game::GameData* data = gameData();
    const ColorData* colors = data ? data->colorData.Get() : nullptr;
    for (int j = 0; j < count && parent && losangeTemplate; ++j) {
        engine::GameObject* losange = Instantiate(losangeTemplate.Get(), parent);
        if (!losange) continue;
        losange->SetActive(true);
        if (losange->transform()->childCount() == 0) continue;
        engine::GameObject* coloured = losange->transform()->GetChild(0)->gameObject();
        _losangesChildren.emplace_back(coloured);
        coloured->SetActive(j == 0);
        // A hue for every player is content; a missing one paints the neutral colour.
        if (auto* image = coloured->GetComponent<engine::Image>(); image && colors)
            image->set_color(colors->GetColor(j));
    }
    // With four players there are three waits and the text runs from 1/4 to 4/4, which takes 0.3
    // to 3 s at the default range. A single player skips the loop.
    for (int i = 1; i < count; ++i) {
        co_await engine::Seconds(engine::Random::Range(durationRange.x, durationRange.y));
        // The list stays empty when the parent or the template is missing; the text counts on
        // regardless.
        if (i < static_cast<int>(_losangesChildren.size()))
            if (engine::GameObject* found = _losangesChildren[static_cast<size_t>(i)].Get()) found->SetActive(true);
        if (engine::Text* text = playerFoundText.Get()) text->set_text(FoundText(i + 1, count));
    }
    // Leaves the full count readable for a moment before the view changes.
    co_await engine::Seconds(0.5f);
    UIView::Show(view);
}

}  // namespace game

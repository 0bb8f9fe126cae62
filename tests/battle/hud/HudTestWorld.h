#pragma once

#include "../BattleTestWorld.h"

#include "content/ui/Hud.h"

#include "battle/map/MapAssetsData.h"
#include "battle/map/MapObject.h"
#include "core/TavikEvent.h"
#include "feedback/FeedbackObject.h"
#include "ui/hud/Leaderboard.h"
#include "ui/hud/PointerSpawner.h"
#include "ui/hud/UIMinimapGenerator.h"
#include "ui/hud/UIToaster.h"
#include "ui/hud/UIUpgrades.h"
#include "ui/widgets/UIPointer.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <initializer_list>
#include <string>

namespace battletest {

// A battle with the authored match overlay on a master canvas of the reference size, created
// before any captain so that it hears every spawn.
class HudWorld : public BattleWorld {
public:
    HudWorld() {
        engine::Screen::SetResolution(1125, 2436);
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        content::BuildHud(canvas->transform());
        engine::Canvas::ForceUpdateCanvases();
        leaderboard = engine::FindObjectOfType<game::Leaderboard>(true);
        pointers = engine::FindObjectOfType<game::PointerSpawner>(true);
        toaster = engine::FindObjectOfType<game::UIToaster>(true);
        upgrades = engine::FindObjectOfType<game::UIUpgrades>(true);
        minimap = engine::FindObjectOfType<game::UIMinimapGenerator>(true);
        engine.StepFrame();
    }
    ~HudWorld() {
        engine::Time::set_timeScale(1);
        engine::Screen::SetResolution(1080, 1920);
    }

    // Puts the authored feedbacks of these names back into play (the battle world leaves them out).
    void PlayAuthored(std::initializer_list<std::string> names) {
        for (const std::string& name : names)
            if (auto* asset = engine::AssetRegistry::Find<game::FeedbackObject>(name))
                data->feedbacks.push_back(engine::Ref<game::FeedbackObject>(asset));
        game::Feedback::BuildDictionary();
    }

    // Gives the captain this strength (its own health, no pack).
    static void SetStrength(game::CaptainController* captain, float strength) {
        captain->health = strength;
        captain->SetHealthText();
    }

    static float AnchoredX(const engine::Ref<engine::RectTransform>& rect) { return rect->anchoredPosition().x; }
    static float AnchoredY(const engine::Ref<engine::RectTransform>& rect) { return rect->anchoredPosition().y; }

    game::Leaderboard* leaderboard = nullptr;
    game::PointerSpawner* pointers = nullptr;
    game::UIToaster* toaster = nullptr;
    game::UIUpgrades* upgrades = nullptr;
    game::UIMinimapGenerator* minimap = nullptr;
};

}  // namespace battletest

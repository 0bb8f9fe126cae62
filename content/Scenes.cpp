#include "content/Scenes.h"

#include "content/Content.h"
#include "content/battle/MatchCamera.h"
#include "content/battle/MatchLight.h"
#include "content/ui/Missions.h"
#include "content/ui/Screens.h"

#include "battle/match/GameManager.h"
#include "core/LevelManager.h"
#include "feedback/currency/CurrencyManager.h"
#include "core/RemoteVariablesManager.h"
#include "core/TouchManager.h"
#include "util/ObjectPooler.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace content {
namespace {

void BuildSplash(engine::Scene) {
    engine::GameObject::Create("RemoteVariablesManager")->AddComponent<game::RemoteVariablesManager>();
    BuildBootScreen();
}

// What a currency gain flies as into its counter, made once per run.
engine::GameObject* CurrencyIcon() {
    const std::string name = "UI/Currency Icon";
    if (engine::GameObject* icon = engine::AssetRegistry::GetTemplate(name)) return icon;
    engine::GameObject* icon = engine::GameObject::CreateDetached("Currency Icon");
    icon->AddComponent<engine::RectTransform>()->set_sizeDelta({90, 90});
    icon->AddComponent<engine::Image>()->set_color({1, 0.85f, 0.2f, 1});
    engine::AssetRegistry::AddTemplate(name, icon);
    return icon;
}

void BuildMain(engine::Scene) {
    engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
    engine::GameObject::Create("ObjectPooler")->AddComponent<game::ObjectPooler>();
    BuildCameraRig();
    BuildSun();
    // The views come before the level loader: they register as they are created, and the
    // loader's first load shows "Loading" as it is created.
    BuildScreens();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject::Create("LevelManager")->AddComponent<game::LevelManager>();
    engine::GameObject::Create("TouchManager")->AddComponent<game::TouchManager>();
    // Flies the icons of currency gains into their counters and refreshes the counters.
    engine::GameObject::Create("CurrencyManager")->AddComponent<game::CurrencyManager>()->animations->iconTemplate =
        CurrencyIcon();
    BuildMetaServices();
}

}  // namespace

void RegisterSplashScene() { engine::SceneManager::RegisterScene(BootScenePath(), BuildSplash); }

void RegisterMainScene() { engine::SceneManager::RegisterScene(MainScenePath(), BuildMain); }

}  // namespace content

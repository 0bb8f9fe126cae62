#include "content/Scenes.h"

#include "content/Content.h"

#include "battle/match/GameManager.h"
#include "core/LevelManager.h"
#include "core/RemoteVariablesManager.h"
#include "core/TouchManager.h"
#include "ui/Splash.h"
#include "ui/UICanvas.h"
#include "ui/views/UIView.h"
#include "util/ObjectPooler.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace content {
namespace {

engine::GameObject* Canvas(const std::string& name) {
    engine::GameObject* canvas = engine::GameObject::Create(name);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta(size);
    return rect;
}

void BuildSplash(engine::Scene) {
    engine::GameObject::Create("RemoteVariablesManager")->AddComponent<game::RemoteVariablesManager>();
    engine::GameObject* canvas = Canvas("Splash Canvas");
    canvas->AddComponent<engine::CanvasGroup>();
    engine::RectTransform* background = Rect("Progress Background", canvas->transform(), {800, 40});
    auto* backgroundImage = background->gameObject()->AddComponent<engine::Image>();
    engine::RectTransform* bar = Rect("Progress Bar", background->transform(), {0, 40});
    auto* barImage = bar->gameObject()->AddComponent<engine::Image>();
    auto* splash = canvas->AddComponent<game::Splash>();
    splash->progressBar = engine::Ref<engine::Image>(barImage);
    splash->progressBackground = engine::Ref<engine::Image>(backgroundImage);
}

void BuildMain(engine::Scene) {
    engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
    engine::GameObject::Create("ObjectPooler")->AddComponent<game::ObjectPooler>();
    // The views come before the level loader: they register as they are created, and the
    // loader's first load shows "Loading" as it is created.
    engine::GameObject* canvas = Canvas("Canvas");
    canvas->AddComponent<game::UICanvas>();
    for (const char* view : {"Main", "Game", "EndComplete", "EndFail", "Loading", "Tutorial", "Matchmaking"}) {
        engine::RectTransform* rect = Rect(std::string("View - ") + view, canvas->transform(), {1125, 2436});
        rect->gameObject()->AddComponent<game::UIView>();
    }
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject::Create("LevelManager")->AddComponent<game::LevelManager>();
    engine::GameObject::Create("TouchManager")->AddComponent<game::TouchManager>();
}

}  // namespace

void RegisterSplashScene() { engine::SceneManager::RegisterScene(BootScenePath(), BuildSplash); }

void RegisterMainScene() { engine::SceneManager::RegisterScene(MainScenePath(), BuildMain); }

}  // namespace content

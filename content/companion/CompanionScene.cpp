/*
 * Builds the companion application's single scene in code and runs it. Registration first stores
 * the server button template, then the scene's builder, which fetches that template when the scene
 * loads. The builder lays out the canvas, puts the network components together on one host object
 * and binds the buttons and switches to the client there. The run function starts the engine,
 * registers and loads the scene, steps the frames, and gathers its summary before shutting the
 * engine down.
 */
#include "content/companion/CompanionScene.h"
#include "content/ui/Widgets.h"

#include "lanlink/companion/ButtonServerConnect.h"
#include "lanlink/companion/InputListener.h"
#include "lanlink/companion/LANClient.h"
#include "lanlink/companion/ScreenReceiver.h"
#include "lanlink/companion/VibrationReceiver.h"

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"


namespace content {
namespace {

// Sizes first, positions after (from the parent's centre), as the screens' builders take them.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                            engine::Vector2 position = {}) {
    // Both values are of the same type, so arguments given in the wrong order would still compile.
    return ui::Rect(name, parent, position, size);
}

engine::Text* Label(engine::Transform* parent, const std::string& text, int size) {
    engine::RectTransform* rect = Rect("Label", parent, {0, 0});
    // With anchors at opposite corners the zero size means no difference from the parent, so the
    // label fills whatever holds it and its text is centred there.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->set_text(text);
    label->set_fontSize(size);
    label->set_alignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// The button comes back without a click handler; the caller adds one.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                           engine::Vector2 position, const std::string& text) {
    engine::RectTransform* rect = Rect(name, parent, size, position);
    rect->gameObject()->AddComponent<engine::Image>()->set_color(engine::Color(0.2f, 0.45f, 0.9f, 1));
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    Label(rect->transform(), text, 56);
    return button;
}

// A labelled switch bound to one of the companion's toggle handlers.
void MakeSwitch(engine::Transform* parent, const std::string& text, float y, game::LANClient* companion,
                void (game::LANClient::*handler)(engine::Toggle*)) {
    engine::RectTransform* rect = Rect("Switch - " + text, parent, {500, 90}, {0, y});
    rect->gameObject()->AddComponent<engine::Image>()->set_color(engine::Color(0.15f, 0.15f, 0.18f, 1));
    auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    // Each switch starts out shown as on. Nothing is told of it: the listener is added further
    // down and this setter raises no event, so the picture has to agree with the state the client
    // starts in.
    toggle->SetIsOnWithoutNotify(true);
    Label(rect->transform(), text, 40);
    // References are captured instead of raw pointers, and the client is looked up at each change;
    // if it is gone, the change is ignored.
    const engine::Ref<game::LANClient> owner(companion);
    const engine::Ref<engine::Toggle> self(toggle);
    // The new value is dropped because the handlers take the toggle itself.
    toggle->onValueChanged.AddListener(companion, [owner, self, handler](bool) {
        if (game::LANClient* client = owner.Get()) (client->*handler)(self.Get());
    });
}

// Built detached, so the pattern belongs to the registry and not to a scene. Its label starts
// empty and is handed to the connect component as the text for the address.
void BuildServerButtonTemplate() {
    engine::GameObject* root = engine::GameObject::CreateDetached("Server Button");
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta({900, 160});
    root->AddComponent<engine::Image>()->set_color(engine::Color(0.2f, 0.45f, 0.9f, 1));
    root->AddComponent<engine::Button>();
    auto* connect = root->AddComponent<game::ButtonServerConnect>();
    connect->serverIPText = engine::Ref<engine::Text>(Label(root->transform(), "", 56));
    engine::AssetRegistry::AddTemplate(ServerButtonTemplateName(), root);
}

void BuildCompanion(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = engine::GameObject::Create("Companion Canvas");
    canvas->AddComponent<engine::Canvas>();
    // The whole reference layout shows on every portrait screen.
    canvas->AddComponent<engine::CanvasScaler>()->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    canvas->AddComponent<engine::GraphicRaycaster>();

    // The stream fills the screen under everything else.
    engine::RectTransform* stream = Rect("Screen Stream", canvas->transform(), {0, 0});
    stream->set_anchorMin({0, 0});
    stream->set_anchorMax({1, 1});
    auto* image = stream->gameObject()->AddComponent<engine::RawImage>();

    // Siblings of a canvas draw in order, so the panel has to be created after the stream to lie
    // over it.
    engine::RectTransform* panel = Rect("Server List Panel", canvas->transform(), {1000, 1800});
    panel->gameObject()->AddComponent<engine::Image>()->set_color(engine::Color(0.08f, 0.08f, 0.1f, 0.9f));
    Label(Rect("Title", panel->transform(), {1000, 150}, {0, 800})->transform(), "LAN servers", 72);
    engine::RectTransform* list = Rect("Servers", panel->transform(), {900, 1300}, {0, 0});
    auto* layout = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->set_spacing(20);
    // Buttons keep the 160 height of their template instead of being stretched. With the spacing
    // of 20, seven take 7 * 160 + 6 * 20 = 1240 of the list's 1300; an eighth would run past its
    // end.
    layout->set_childControlHeight(false);
    layout->set_childForceExpandHeight(false);

    engine::RectTransform* exitHolder = Rect("Exit", canvas->transform(), {300, 140}, {-380, 1080});
    engine::Button* exit = MakeButton("Exit Button", exitHolder->transform(), {300, 140}, {}, "Servers");
    // The holder starts hidden, and it is the holder, not the button, that the client receives.
    exitHolder->gameObject()->SetActive(false);

    engine::GameObject* host = engine::GameObject::Create("LAN Companion");
    host->AddComponent<game::ScreenReceiver>()->screenStream = engine::Ref<engine::RawImage>(image);
    host->AddComponent<game::VibrationReceiver>();
    auto* companion = host->AddComponent<game::LANClient>();
    companion->serverListParent = engine::Ref<engine::Transform>(list->transform());
    // The template must already be registered when this scene is built, which the order in
    // RegisterCompanionScene ensures.
    companion->serverButtonTemplate = engine::Ref<engine::GameObject>(engine::AssetRegistry::GetTemplate(ServerButtonTemplateName()));
    companion->exitButtonParent = engine::Ref<engine::Transform>(exitHolder->transform());
    host->AddComponent<game::InputListener>();

    const engine::Ref<game::LANClient> owner(companion);
    exit->onClick.AddListener(companion, [owner] {
        if (game::LANClient* client = owner.Get()) client->ShowServerList();
    });
    // The first two switches belong to the panel and are hidden whenever it is. The list ends at
    // -650 and a switch is 90 high, so the one at -700 starts at -655, just clear of it. The other
    // two hang on the canvas below the panel's lower edge at -900 and do not depend on it.
    MakeSwitch(panel->transform(), "Reconnect", -700, companion, &game::LANClient::ToggleAutoReconnect);
    MakeSwitch(panel->transform(), "Stream", -800, companion, &game::LANClient::ToggleReceiveStream);
    MakeSwitch(canvas->transform(), "Haptics", -1050, companion, &game::LANClient::ToggleReceiveVibrations);
    MakeSwitch(canvas->transform(), "Inputs", -1150, companion, &game::LANClient::ToggleSendInputs);
}

}  // namespace

const std::string& CompanionScenePath() {
    // A static inside the function is made on first use, so the name is ready even if another
    // file's static initialiser asks for it, and the returned reference stays valid.
    static const std::string path = "Companion";
    return path;
}

const std::string& ServerButtonTemplateName() {
    static const std::string name = "Companion/Server Button";
    return name;
}

void RegisterCompanionScene() {
    // The template goes first because the scene's builder looks it up by name.
    BuildServerButtonTemplate();
    engine::SceneManager::RegisterScene(CompanionScenePath(), BuildCompanion);
}

RunSummary RunCompanion(const RunOptions& options) {
    engine::EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    engineOptions.dataDir = options.dataDir;
    engine::Engine::Initialize(engineOptions);
    RegisterCompanionScene();
    engine::SceneManager::LoadScene(CompanionScenePath());
    OpenDisplay(options);

    RunSummary summary;
    // The companion waits on the network, so even headless it runs in real time.
    SteadyFrameClock wallClock;
    summary.frames = RunFrames(options.frames, &wallClock);
    WriteScreenshot(options, summary);
    // The scene name and the time are read while the engine still runs; after Shutdown there would
    // be no scene to ask.
    summary.lastScene = engine::SceneManager::GetActiveScene().name();
    summary.gameTime = engine::Time::time();
    engine::Engine::Shutdown();
    return summary;
}

}  // namespace content

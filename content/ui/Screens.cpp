/*
 * Builds two canvases in code: the boot screen, and the master canvas that holds the game's views.
 * The view builders here each make a named view, fill it with panels, labels and buttons, and
 * return it; BuildScreens then writes the names into the game data. Live values reach the screen
 * through components tied to that data. Where a component needs its fields set first, its object
 * is assembled inactive and switched on last. Sibling order decides what covers what, except for
 * overlays, which get a sorting order of their own.
 */
#include "content/ui/Screens.h"

#include "content/battle/TutorialContent.h"
#include "content/debug/DebugView.h"
#include "content/ui/Hud.h"
#include "content/ui/Meta.h"
#include "content/ui/Missions.h"
#include "content/ui/Widgets.h"

#include "core/GameData.h"
#include "core/TavikFloat.h"
#include "ui/Splash.h"
#include "ui/UICanvas.h"
#include "ui/hud/MatchProgress.h"
#include "ui/views/UIButton.h"
#include "ui/views/UITheme.h"
#include "ui/views/UIView.h"
#include "ui/widgets/LevelProgression.h"
#include "ui/widgets/OverallProgression.h"
#include "ui/widgets/TavikVarText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace content {
namespace {

using game::UIButton;
using ui::Label;
using ui::Panel;
using ui::PushButton;
using ui::Rect;
using ui::Stretch;

// Null when the current game data is missing or of another type, so callers test the result and
// leave their variables unbound in that case.
game::GameData* Data() { return dynamic_cast<game::GameData*>(game::BaseGameData::Instance()); }

engine::GameObject* MasterCanvas(const std::string& name) {
    engine::GameObject* canvas = engine::GameObject::Create(name);
    canvas->AddComponent<engine::Canvas>();
    // The whole reference layout shows on every portrait screen: a wider or taller screen than
    // the reference gets room at its sides or its ends, where the edge-anchored widgets go.
    canvas->AddComponent<engine::CanvasScaler>()->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    canvas->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

// A bar: a frame and a fill stretched from its left edge.
engine::Slider* Bar(const std::string& name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size,
                    const std::string& colorName) {
    engine::RectTransform* frame = Panel(name, parent, position, size, "Outline");
    engine::RectTransform* area = Stretch("Fill Area", frame->transform());
    // The inset of 8 units on each side lets the frame show as a border: a bar of 800 by 60 leaves
    // 784 by 44 for the fill.
    area->set_offsetMin({8, 8});
    area->set_offsetMax({-8, -8});
    engine::RectTransform* fill = Panel("Fill", area->transform(), {}, {}, colorName);
    // Both anchors sit at the area's left edge, which gives the fill no width but the area's full
    // height. The slider widens it through fillRect as its value rises.
    fill->set_anchorMin({0, 0});
    fill->set_anchorMax({0, 1});
    auto* slider = frame->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = engine::Ref<engine::RectTransform>(fill);
    slider->set_interactable(false);
    slider->set_value(0);
    return slider;
}

// One square of the level strip, kept inactive as the strip's template.
engine::GameObject* LevelSquareTemplate(engine::Transform* parent) {
    engine::RectTransform* square = Rect("Level Square", parent, {}, {110, 110});
    square->gameObject()->SetActive(false);
    Panel("Background", square->transform(), {}, {110, 110}, "Grey");
    // The green background, tick and gift are each switched off on their own, so a copy that is
    // activated starts as a plain grey square with its number.
    Panel("Enabled Background", square->transform(), {}, {110, 110}, "Green")->gameObject()->SetActive(false);
    Panel("Tick", square->transform(), {}, {56, 56}, "White")->gameObject()->SetActive(false);
    Panel("Gift", square->transform(), {}, {90, 90}, "Yellow")->gameObject()->SetActive(false);
    Label("Number", square->transform(), {}, {100, 100}, "1", 48);
    return square->gameObject();
}

void LevelStrip(engine::Transform* parent, engine::Vector2 position) {
    engine::RectTransform* strip = Rect("Level Strip", parent, position, {950, 140});
    // Inactive until the last step, so that OverallProgression already has its template and fill
    // when the object comes on.
    strip->gameObject()->SetActive(false);
    engine::RectTransform* track = Panel("Track", strip->transform(), {}, {0, 24}, "Outline");
    track->set_anchorMin({0, 0.5f});
    track->set_anchorMax({1, 0.5f});
    // Grows from the strip's left end toward the current square, whose x the squares' row
    // measures from that end too.
    engine::RectTransform* fill = Panel("Fill", strip->transform(), {}, {0, 24}, "Green");
    fill->set_anchorMin({0, 0.5f});
    fill->set_anchorMax({0, 0.5f});
    // With the pivot on the left, a wider fill extends only to the right. From a centred pivot, a
    // width of 200 would stick out 100 units past the strip's left end.
    fill->set_pivot({0, 0.5f});
    engine::RectTransform* row = Stretch("Squares", strip->transform());
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->set_childAlignment(engine::TextAnchor::MiddleCenter);
    layout->set_childForceExpandWidth(true);
    layout->set_childForceExpandHeight(false);
    layout->set_childControlWidth(false);
    layout->set_childControlHeight(false);
    auto* progression = strip->gameObject()->AddComponent<game::OverallProgression>();
    // The template hangs from the strip's parent, not from the row, so the layout group has no
    // extra child to deal with.
    progression->levelSquareTemplate = engine::Ref<engine::GameObject>(LevelSquareTemplate(parent));
    progression->fillRect = engine::Ref<engine::RectTransform>(fill);
    strip->gameObject()->SetActive(true);
}

// Overlays take touches before the views they cover.
void OnTop(game::UIView* view, int sortingOrder) {
    // A nested canvas follows its own sortingOrder only with overrideSorting on. Higher values lie
    // on top: the loading view's 20 covers the colour picker's 10.
    auto* canvas = view->GetComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
}

// Ties a label to a variable. The object is off while the component gets its variable and prefix,
// so it does not come on half configured; afterwards the label is active, whatever its state was
// before.
template <class Var>
void VarText(engine::Text* label, Var* variable, const std::string& prefix = {}) {
    engine::GameObject* object = label->gameObject();
    object->SetActive(false);
    auto* text = object->AddComponent<game::TavikVarText>();
    text->tavikVar = engine::Ref<game::TavikAsset>(variable);
    text->callOnInitialization = true;
    text->prefix = prefix;
    object->SetActive(true);
}

game::UIView* BuildMainView(engine::Transform* canvas) {
    game::UIView* view = ui::View("Main", canvas);
    engine::Transform* root = view->transform();
    Label("Title", root, {0, 760}, {1000, 220}, "CROWD BATTLE", 130);
    engine::RectTransform* level = Rect("Level", root, {0, 560}, {600, 100});
    // Off until updateType is stored, so that switching the object on already finds the OnEnable
    // choice. The Text goes on before LevelNumberText, which shares its object.
    level->gameObject()->SetActive(false);
    auto* levelText = level->gameObject()->AddComponent<engine::Text>();
    levelText->set_fontSize(72);
    levelText->set_alignment(engine::TextAnchor::MiddleCenter);
    level->gameObject()->AddComponent<game::LevelNumberText>()->updateType = game::LevelNumberText::UpdateType::OnEnable;
    level->gameObject()->SetActive(true);
    LevelStrip(root, {0, 400});

    // Trophy counter, top right.
    engine::RectTransform* trophies = Panel("Trophy Counter", root, {330, 1080}, {380, 120}, "Background");
    Panel("Trophy Icon", trophies->transform(), {-130, 0}, {90, 90}, "Yellow");
    engine::Text* count = Label("Trophy Count", trophies->transform(), {50, 0}, {240, 100}, "0", 64);
    // Without game data the counter keeps its placeholder "0".
    if (game::GameData* data = Data()) VarText(count, data->trophies.Get());

    // These two buttons pass a view name with Action::None, while the end screens' buttons pass
    // "None" with an action. ViewTour finds the play button by this same pair, so a change here
    // must be made there too.
    PushButton("Play Button", root, {0, -700}, {620, 220}, "PLAY", "Green", "Matchmaking", UIButton::Action::None);
    PushButton("Color Picker Button", root, {-400, 1080}, {200, 120}, "TEAM", "Blue", "ColorPicker",
               UIButton::Action::None);
    return view;
}

game::UIView* BuildGameView(engine::Transform* canvas) {
    game::UIView* view = ui::View("Game", canvas);
    engine::Transform* root = view->transform();
    // The level and its progress head the top band, from the screen's top edge.
    engine::RectTransform* level = Rect("Level", root, {0, -138}, {600, 100});
    // Anchored to the top edge, y counts down from the screen's top: the 100-unit level line
    // centred at -138 covers 88 to 188, and the 60-unit progress bar at -258 covers 228 to 288.
    // The 40 units between them hold on a screen of any height.
    level->set_anchorMin({0.5f, 1});
    level->set_anchorMax({0.5f, 1});
    level->gameObject()->SetActive(false);
    auto* levelText = level->gameObject()->AddComponent<engine::Text>();
    levelText->set_fontSize(64);
    levelText->set_alignment(engine::TextAnchor::MiddleCenter);
    level->gameObject()->AddComponent<game::LevelNumberText>();
    level->gameObject()->SetActive(true);

    engine::RectTransform* progress = Rect("Level Progress", root, {0, -258}, {800, 60});
    progress->set_anchorMin({0.5f, 1});
    progress->set_anchorMax({0.5f, 1});
    // MatchProgress and LevelProgression share this object and come on together, once the slider
    // entry is in place.
    progress->gameObject()->SetActive(false);
    // In a match the level's progress is the share of rival captains knocked out.
    progress->gameObject()->AddComponent<game::MatchProgress>();
    Panel("Background", progress->transform(), {}, {800, 60}, "Background");
    engine::Slider* slider = Bar("Progress Bar", progress->transform(), {}, {800, 60}, "Yellow");
    auto* bars = progress->gameObject()->AddComponent<game::LevelProgression>();
    if (game::GameData* data = Data())
        bars->sliders.push_back({true, engine::Ref<engine::Slider>(slider), data->levelProgression});
    progress->gameObject()->SetActive(true);
    // Under the HUD: the skill choice covers the mission too.
    BuildMissionPanel(root);
    BuildHud(root);
    return view;
}

// Both endings share this layout; `won` picks the banner's height and the buttons. The name is the
// key the view is looked up by: ViewTour waits for "EndComplete" after a win and "EndFail" after a
// loss.
game::UIView* BuildEndView(engine::Transform* canvas, const std::string& name, const std::string& title,
                  const std::string& gradient, bool won) {
    game::UIView* view = ui::View(name, canvas);
    view->showAnimation = game::UIView::AnimationType::Scale;
    engine::Transform* root = view->transform();
    ui::Backdrop(root, "Background");
    // The victory screen holds the league ladder below its banner.
    const float bannerY = won ? 1010 : 500;
    engine::RectTransform* banner = Panel("Banner", root, {0, bannerY}, {1000, 320}, gradient);
    Label("Title", banner->transform(), {}, {950, 260}, title, 140);
    if (won) {
        // Made before the ladder, whose builder takes the button as an argument.
        engine::GameObject* next =
            PushButton("Next Button", root, {0, -900}, {620, 220}, "NEXT", "Green", "None", UIButton::Action::Next);
        ui::BuildLeagueLadder(root, next);
    } else {
        PushButton("Retry Button", root, {0, -450}, {620, 220}, "RETRY", "Blue", "None", UIButton::Action::Retry);
        PushButton("Skip Button", root, {0, -750}, {460, 170}, "SKIP", "Red", "None", UIButton::Action::Skip);
    }
    return view;
}

game::UIView* BuildLoadingView(engine::Transform* canvas) {
    game::UIView* view = ui::View("Loading", canvas);
    // Shown over whatever is up while a level loads, and hidden only by the loader.
    view->overlay = true;
    view->hideManually = true;
    OnTop(view, 20);
    view->hideAnimation = game::UIView::AnimationType::Fade;
    engine::Transform* root = view->transform();
    ui::Backdrop(root, "Gradient Sky");
    Label("Loading", root, {0, -900}, {800, 120}, "LOADING...", 72);
    return view;
}

game::UIView* BuildColorPickerView(engine::Transform* canvas) {
    game::UIView* view = ui::View("ColorPicker", canvas);
    view->overlay = true;
    OnTop(view, 10);
    view->showAnimation = game::UIView::AnimationType::Scale;
    engine::Transform* root = view->transform();
    ui::Backdrop(root, "Background");
    Label("Title", root, {0, 600}, {900, 160}, "TEAM COLOUR", 96);
    PushButton("Close Button", root, {0, -700}, {460, 170}, "CLOSE", "Red", "None", UIButton::Action::Close);
    ui::BuildColorPicker(root, canvas);
    return view;
}

}  // namespace

engine::GameObject* BuildBootScreen() {
    engine::GameObject* canvas = MasterCanvas("Splash Canvas");
    canvas->AddComponent<engine::CanvasGroup>();
    ui::Backdrop(canvas->transform(), "Gradient Sky");
    Label("Title", canvas->transform(), {0, 300}, {1000, 220}, "CROWD BATTLE", 130);
    engine::RectTransform* background = Panel("Progress Background", canvas->transform(), {0, -800}, {800, 48}, "Outline");
    // Starts at zero width, pinned to the background's left edge, so the bar can grow rightwards
    // up to the background's 800 units.
    engine::RectTransform* bar = Panel("Progress Bar", background->transform(), {}, {0, 48}, "Yellow");
    bar->set_anchorMin({0, 0.5f});
    bar->set_anchorMax({0, 0.5f});
    bar->set_pivot({0, 0.5f});
    auto* splash = canvas->AddComponent<game::Splash>();
    // Both lookups rely on Panel putting an Image on the object it makes.
    splash->progressBar = engine::Ref<engine::Image>(bar->GetComponent<engine::Image>());
    splash->progressBackground = engine::Ref<engine::Image>(background->GetComponent<engine::Image>());
    return canvas;
}

engine::GameObject* BuildScreens() {
    engine::GameObject* canvas = MasterCanvas("Canvas");
    canvas->AddComponent<game::UICanvas>();
    engine::Transform* root = canvas->transform();
    // A braced list is evaluated left to right, so the views join the canvas in this order, and a
    // later one draws over an earlier one unless it sorts on its own. Each builder must return a
    // real view, since the loop below reads every name.
    const std::vector<game::UIView*> views = {
        BuildMainView(root),
        BuildGameView(root),
        BuildEndView(root, "EndComplete", "VICTORY!", "Gradient Victory", true),
        BuildEndView(root, "EndFail", "DEFEAT", "Gradient Defeat", false),
        BuildColorPickerView(root),
        BuildLoadingView(root),
        ui::BuildMatchmakingView(root),
        ui::BuildDragView(root),
        BuildTutorialView(ui::View("Tutorial", root)),
        BuildDebugView(root),
    };
    BuildAdsToaster(root);
    // The authored list the show rules walk, sorted as the authoring tool writes it.
    if (game::GameData* data = Data()) {
        // Emptied first, so building the screens again does not list names twice.
        data->UIViewsNames.clear();
        for (const game::UIView* view : views) data->UIViewsNames.push_back(view->viewName);
        // Only the names are sorted, not the views, so the drawing order stays as built.
        // "ColorPicker", "EndComplete", "EndFail" and "Game" come out in that order.
        std::sort(data->UIViewsNames.begin(), data->UIViewsNames.end());
    }
    return canvas;
}

}  // namespace content

/*
 * Builds the developer panel, its shortcut button and the monitor and console overlay out of plain
 * UI parts. Small helpers make rows, switches, fields and dropdowns; some of these become
 * templates under an inactive object for the populating component, others go straight onto the
 * pages. The three panel variables are each shared by a switch on the cheats page and the menu,
 * which is how the two are linked. The panel stays inactive until its components have their
 * references. Three sorting orders stack the result: view 50, shortcut 60, overlay 100.
 */
#include "content/debug/DebugView.h"

#include "content/ui/Widgets.h"

#include "debug/DebugButton.h"
#include "debug/DebugCategory.h"
#include "debug/DebugMenu.h"
#include "debug/DebugPopulate.h"
#include "debug/DropdownBehavior.h"
#include "debug/EventSystemSelection.h"
#include "debug/InputFieldBehavior.h"
#include "debug/LogConsole.h"
#include "debug/StatsMonitor.h"
#include "debug/SwitchBehavior.h"
#include "debug/UIChangeHighlight.h"
#include "debug/UISelectionHighlight.h"

#include "core/TavikBool.h"
#include "ui/views/UIView.h"
#include "ui/widgets/ScrollBehavior.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <iterator>
#include <string>
#include <vector>

namespace content {
namespace {

using game::DebugButton;
using game::DebugCategory;
using game::DebugDragArrow;
using game::DebugMenu;
using game::DebugPopulate;
using game::DropdownBehavior;
using game::EventSystemSelection;
using game::EventSystemTAB;
using game::InputFieldBehavior;
using game::LogConsole;
using game::SizeDeltaSetter;
using game::StatsMonitor;
using game::SwitchBehavior;
using game::UIChangeHighlight;
using game::UISelectionHighlight;
using ui::Label;
using ui::Panel;
using ui::Rect;

constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 110;
constexpr int kLabelSize = 40;

// Opens and closes its category block from the block's header; kept on the template so that
// every block made from it is wired.
class DebugCategoryHeader : public engine::Behaviour {
public:
    // Needs the button on its own object and the category on a parent, so it must be added after
    // both; if either is missing, the header is left without a click handler.
    void OnCreate() override {
        auto* button = GetComponent<engine::Button>();
        // The true lets the search reach inactive objects, which matters because the template sits
        // under a switched-off parent.
        auto* category = GetComponentInParent<DebugCategory>(true);
        if (!button || !category) return;
        // The handler holds a reference and checks it at each click, so a click after the block is
        // gone does nothing.
        engine::Ref<DebugCategory> block(category);
        button->onClick.AddListener(this, [block] {
            if (DebugCategory* c = block.Get()) c->ToggleVisibility();
        });
    }
};

// Takes the left half of a 1000 wide row: centred at -250 and 480 wide, it runs from -490 to -10.
// It lets touches through, so that it does not cover the row's own touch area.
engine::Text* RowLabel(engine::Transform* row) {
    engine::Text* label = Label("Label", row, {-250, 0}, {480, kRowHeight}, "", kLabelSize);
    label->raycastTarget = false;
    return label;
}

// A field of the row: its own background, which the change mark recolours.
void AddField(engine::Transform* row, engine::Vector2 position, float width) {
    engine::RectTransform* rect = Panel("Field", row, position, {width, 80}, "Grey");
    engine::GameObject* object = rect->gameObject();
    // The engine's field comes before the behaviour and highlight components that share its
    // object, so it is already there when they are added.
    auto* field = object->AddComponent<engine::InputField>();
    engine::Text* text = Label("Text", rect->transform(), {}, {width - 20, 80}, "", 36, "Outline");
    text->raycastTarget = false;
    field->textComponent = engine::Ref<engine::Text>(text);
    object->AddComponent<InputFieldBehavior>();
    object->AddComponent<UIChangeHighlight>();
    object->AddComponent<UISelectionHighlight>();
}

// The common start of the variable rows: an empty row of standard size with a blank label on the
// left. The caller puts its control on the right half.
engine::RectTransform* TemplateRow(const std::string& name, engine::Transform* templates) {
    engine::RectTransform* row = Rect(name, templates, {}, {kRowWidth, kRowHeight});
    RowLabel(row->transform());
    return row;
}

engine::GameObject* FieldTemplate(const std::string& name, engine::Transform* templates, int fields) {
    engine::RectTransform* row = TemplateRow(name, templates);
    // One field is 440 wide and runs from 30 to 470. Several share that width with 10 taken off
    // each: two are 440 / 2 - 10 = 210 wide, at 30 to 240 and 250 to 460, and three are about 137
    // wide and also end at 460. Row and template code elsewhere here assumes that controls start
    // right of the centre, clear of the label.
    const float width = fields == 1 ? 440.0f : 440.0f / static_cast<float>(fields) - 10;
    for (int i = 0; i < fields; ++i)
        AddField(row->transform(), {30.0f + width / 2 + static_cast<float>(i) * (width + 10), 0}, width);
    return row->gameObject();
}

// The switch parts of a row: its touch area, a knob on a track, the switch itself.
SwitchBehavior* AddSwitch(engine::RectTransform* row) {
    engine::GameObject* object = row->gameObject();
    // Fully transparent yet still a touch target, so a press anywhere on the row counts. The
    // track, fill and knob give up their own raycasts for the same reason.
    object->AddComponent<engine::Image>()->set_color(engine::Color(1, 1, 1, 0));
    object->AddComponent<engine::Selectable>();
    engine::RectTransform* track = Panel("Track", row->transform(), {350, 0}, {180, 80}, "Grey");
    track->GetComponent<engine::Image>()->raycastTarget = false;
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    // The slider only displays the state; it cannot be dragged, and the switch behaviour on the
    // row takes the input.
    slider->set_interactable(false);
    // On, the track fills green under the knob at its right end; off, it stays grey.
    engine::RectTransform* fill = Panel("Fill", track->transform(), {}, {}, "Green");
    fill->GetComponent<engine::Image>()->raycastTarget = false;
    slider->fillRect = engine::Ref<engine::RectTransform>(fill);
    // The knob's centre travels a knob's half width in from each end, so it stays on the track;
    // its height is the track's.
    constexpr float kKnob = 80;
    engine::RectTransform* area = ui::Stretch("Handle Area", track->transform());
    // On the 180 wide track the knob's centre runs from 40 to 140, so its edges just meet the ends
    // at 0 and 180. If the track's width changes, the 180 in the label size below must change with
    // it.
    area->set_offsetMin({kKnob / 2, 0});
    area->set_offsetMax({-kKnob / 2, 0});
    engine::RectTransform* knob = Panel("Knob", area->transform(), {}, {kKnob, 0}, "White");
    knob->GetComponent<engine::Image>()->raycastTarget = false;
    slider->handleRect = engine::Ref<engine::RectTransform>(knob);
    // The state in words beside the knob: "ON" at the left while it is on the right, "OFF" at the right.
    // The free part of the 180-unit track is centred half a knob from the track's centre.
    const engine::Vector2 free{180 - kKnob - 8, 60};
    // The free size is 180 - 80 - 8 = 92 wide. "ON" spans -86 to 6 while the knob on the right
    // starts at 10, and "OFF" mirrors it, so each word keeps 4 units clear of the knob and of the
    // track's end.
    engine::Text* on = Label("On", track->transform(), {-kKnob / 2, 0}, free, "ON", 30, "Outline");
    engine::Text* off = Label("Off", track->transform(), {kKnob / 2, 0}, free, "OFF", 30, "Outline");
    auto* behaviour = object->AddComponent<SwitchBehavior>();
    behaviour->enableIcon = engine::Ref<engine::GameObject>(on->gameObject());
    behaviour->disableIcon = engine::Ref<engine::GameObject>(off->gameObject());
    // The variable is not bound here: the caller gets the behaviour back and can set it, as
    // PanelSwitch does.
    return behaviour;
}

engine::GameObject* SwitchTemplate(engine::Transform* templates) {
    engine::RectTransform* row = TemplateRow("Bool", templates);
    AddSwitch(row);
    return row->gameObject();
}

// Serves both the enum row template and the preset chooser on the tweaks page. It makes the closed
// box with its caption, plus a hidden list with one sample item.
engine::Dropdown* AddDropdown(engine::Transform* parent, engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform* rect = Panel("Dropdown", parent, position, size, "Grey");
    engine::GameObject* object = rect->gameObject();
    auto* dropdown = object->AddComponent<engine::Dropdown>();
    engine::Text* caption = Label("Caption", rect->transform(), {}, size, "", 36, "Outline");
    caption->raycastTarget = false;
    dropdown->captionText = engine::Ref<engine::Text>(caption);
    // The list hangs right under the box: for a box 80 high its centre is at -40 - 250 = -290, and
    // with a height of 500 its top is at -40, the box's lower edge. The 250 is half the list's
    // height, so the two numbers have to change together.
    engine::RectTransform* list = Panel("Template", rect->transform(), {0, -size.y / 2 - 250}, {size.x, 500}, "Outline");
    auto* rows = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    rows->set_spacing(10);
    list->gameObject()->AddComponent<SizeDeltaSetter>()->always = false;
    engine::RectTransform* item = Panel("Item", list->transform(), {0, 200}, {size.x, 80}, "DarkBlue");
    item->gameObject()->AddComponent<engine::Toggle>();
    // The minimum height keeps the layout group from squeezing the items when there are many
    // options.
    item->gameObject()->AddComponent<engine::LayoutElement>()->set_minHeight(80);
    engine::Text* itemText = Label("Item Label", item->transform(), {}, {size.x, 80}, "", 36);
    itemText->raycastTarget = false;
    dropdown->itemText = engine::Ref<engine::Text>(itemText);
    // This list is only the pattern from which the dropdown makes the one it shows, so it stays
    // switched off itself.
    list->gameObject()->SetActive(false);
    dropdown->templateRect = engine::Ref<engine::RectTransform>(list);
    // Added last, after the caption, item text and list have been given to the engine's dropdown.
    object->AddComponent<DropdownBehavior>();
    object->AddComponent<UIChangeHighlight>();
    return dropdown;
}

engine::GameObject* EnumTemplate(engine::Transform* templates) {
    engine::RectTransform* row = TemplateRow("Enum", templates);
    AddDropdown(row->transform(), {250, 0}, {440, 80});
    return row->gameObject();
}

// A block is a vertical stack with its header on top and a separator line below it. The category
// component sits on the block and the click handler on the header, which finds the category
// through its parents.
engine::GameObject* CategoryTemplate(engine::Transform* templates) {
    engine::RectTransform* block = Rect("Category", templates, {}, {kRowWidth, kRowHeight});
    block->gameObject()->AddComponent<engine::VerticalLayoutGroup>()->set_spacing(8);
    auto* category = block->gameObject()->AddComponent<DebugCategory>();
    // The category has to exist on the block before the header gets its handler, since the handler
    // looks for it when it is created.
    engine::RectTransform* header = Panel("Header", block->transform(), {}, {kRowWidth, kRowHeight}, "DarkBlue");
    header->gameObject()->AddComponent<engine::Button>();
    header->gameObject()->AddComponent<DebugCategoryHeader>();
    engine::Text* title = Label("Title", header->transform(), {}, {kRowWidth - 40, kRowHeight}, "", 44);
    title->raycastTarget = false;
    category->title = engine::Ref<engine::Text>(title);
    category->separator =
        engine::Ref<engine::GameObject>(Panel("Separator", block->transform(), {}, {kRowWidth, 6}, "Grey")->gameObject());
    return block->gameObject();
}

engine::GameObject* WatchTemplate(engine::Transform* templates) {
    engine::RectTransform* row = Rect("Watched", templates, {}, {kRowWidth, 90});
    // Name and value share the row: the name covers -490 to -10 and the value 10 to 490, leaving a
    // gap of 20 at the centre. Neither takes touches.
    Label("Name", row->transform(), {-250, 0}, {480, 90}, "", kLabelSize)->raycastTarget = false;
    Label("Value", row->transform(), {250, 0}, {480, 90}, "", kLabelSize, "Yellow")->raycastTarget = false;
    return row->gameObject();
}

engine::VerticalLayoutGroup* List(const std::string& name, engine::Transform* page, engine::Vector2 position,
                                  engine::Vector2 size) {
    engine::RectTransform* list = Rect(name, page, position, size);
    auto* group = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->set_spacing(12);
    // Rows keep their own height and are packed with a gap of 12; otherwise a short list would be
    // spread over the full height.
    group->set_childForceExpandHeight(false);
    group->set_childControlHeight(false);
    return group;
}

engine::Slider* FontSlider(engine::Transform* page, engine::Vector2 position) {
    // The position is the centre of the whole line, not of the slider. Around it the caption
    // covers -480 to -180 and the track -130 to 470, which fits a row 1000 wide.
    Label("Font Label", page, position + engine::Vector2(-330, 0), {300, 80}, "TEXT SIZE", 36);
    engine::RectTransform* track = Panel("Font Size", page, position + engine::Vector2(170, 0), {600, 60}, "Grey");
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    engine::RectTransform* area = ui::Stretch("Handle Area", track->transform());
    // A handle as wide as it is tall, standing a little over the track.
    slider->handleRect = engine::Ref<engine::RectTransform>(Panel("Handle", area->transform(), {}, {60, 20}, "White"));
    return slider;
}

// A switch on the cheats page bound to a panel switch variable.
void PanelSwitch(engine::Transform* page, engine::Vector2 position, const std::string& text, game::TavikBool* variable) {
    engine::RectTransform* row = Rect(text, page, position, {kRowWidth, kRowHeight});
    // The row is off while it is put together, so that the switch first becomes active with its
    // variable already set. Binding it after activation would let it start without one.
    row->gameObject()->SetActive(false);
    RowLabel(row->transform())->set_text(text);
    AddSwitch(row)->smartBool = engine::Ref<game::TavikBool>(variable);
    row->gameObject()->SetActive(true);
}

// The action can be any callable without arguments. The button is made with no built-in action, so
// the listener added here is its whole effect.
template <class F>
void CheatButton(engine::Transform* page, engine::Vector2 position, const std::string& text, const std::string& color,
                 F action) {
    engine::GameObject* button = ui::PushButton(text, page, position, {480, 130}, text, color, "None",
                                                game::UIButton::Action::None);
    button->GetComponent<engine::Button>()->onClick.AddListener(action);
}

// Each call creates a new variable that defaults to off. Call it once per name and pass the same
// pointer to the switch and the menu; a second call would give them separate variables.
game::TavikBool* PanelVariable(const std::string& name) {
    auto* variable = engine::AssetRegistry::Create<game::TavikBool>(name);
    variable->SetDefaultValue(false);
    return variable;
}

engine::GameObject* BuildOverlay(engine::Transform* canvas) {
    // The monitor and the console sit above every view, off until their switches turn them on.
    engine::RectTransform* overlay = ui::Stretch("Developer Overlay", canvas);
    auto* overlayCanvas = overlay->gameObject()->AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's order unless it overrides it; without this line the 100
    // would have no effect.
    overlayCanvas->overrideSorting = true;
    overlayCanvas->sortingOrder = 100;

    // In the bottom-left corner beside the shortcut button.
    engine::RectTransform* stats = Panel("Stats Monitor", overlay->transform(), {192, 16}, {340, 180}, "Background");
    // Anchors and pivot all lie in the bottom-left corner, so the position is the distance from
    // there: a margin of 16, the 160 wide shortcut button and a gap of 16 give x = 192.
    stats->set_anchorMin({0, 0});
    stats->set_anchorMax({0, 0});
    stats->set_pivot({0, 0});
    // The monitor's background and the console's let touches through to what lies under them.
    stats->GetComponent<engine::Image>()->raycastTarget = false;
    auto* monitor = stats->gameObject()->AddComponent<StatsMonitor>();
    monitor->text = engine::Ref<engine::Text>(Label("FPS", stats->transform(), {0, 40}, {320, 80}, "FPS", 48));
    engine::RectTransform* advanced = Rect("Stats ADVANCED", stats->transform(), {0, -45}, {320, 80});
    advanced->gameObject()->AddComponent<engine::CanvasGroup>();
    Label("Detail", advanced->transform(), {}, {320, 80}, "QUALITY", 32, "Yellow");
    stats->gameObject()->SetActive(false);

    engine::RectTransform* log = Panel("Log Console", overlay->transform(), {0, -850}, {1100, 700}, "Background");
    log->GetComponent<engine::Image>()->raycastTarget = false;
    auto* console = log->gameObject()->AddComponent<LogConsole>();
    engine::Text* lines = Label("Lines", log->transform(), {}, {1060, 660}, "", 26);
    // Text is aligned to the bottom left, so a short log sits at the lower edge of the console and
    // grows upwards.
    lines->set_alignment(engine::TextAnchor::LowerLeft);
    console->text = engine::Ref<engine::Text>(lines);
    log->gameObject()->SetActive(false);
    return overlay->gameObject();
}

}  // namespace

// The order matters here: the panel is switched off, filled with pages, templates, variables and
// menu, and only then switched on. The overlay and the shortcut are attached to the canvas rather
// than the view, so they can show while the view is closed.
game::UIView* BuildDebugView(engine::Transform* canvas) {
    game::UIView* view = ui::View("Debug", canvas);
    view->overlay = true;
    auto* viewCanvas = view->GetComponent<engine::Canvas>();
    viewCanvas->overrideSorting = true;
    viewCanvas->sortingOrder = 50;
    engine::Transform* root = view->transform();
    root->gameObject()->AddComponent<EventSystemSelection>();
    root->gameObject()->AddComponent<EventSystemTAB>();

    // The panel is over the game: a backdrop dims what it covers. The screen's bottom band
    // stays clear for the shortcut button and the frame-rate monitor.
    ui::Backdrop(root, "Background");
    engine::RectTransform* panel = Panel("Debug Menu", root, {0, -50}, {1125, 1900}, "Background");
    engine::GameObject* panelObject = panel->gameObject();
    // Switched off before anything is added, so that the components below do not start with half
    // of their references unset.
    panelObject->SetActive(false);

    // The panel's top edge is at 950, so the arrow, 100 high around 940, reaches from 890 to 990
    // and sticks out above it.
    engine::RectTransform* arrow = Panel("Drag Arrow", panel->transform(), {0, 940}, {300, 100}, "Grey");
    arrow->gameObject()->AddComponent<DebugDragArrow>();

    // Pages side by side in one container; the menu places them and slides between them.
    engine::RectTransform* pages = Rect("Pages", panel->transform(), {0, -90}, {1125, 1700});
    std::vector<DebugMenu::Category> categories;
    std::vector<engine::Transform*> pageRoots;
    const std::vector<std::string> titles = {"TWEAKS", "WATCH", "CHEATS"};
    for (size_t i = 0; i < titles.size(); ++i) {
        engine::RectTransform* page = Rect(titles[i] + " Page", pages->transform(), {}, {1125, 1700});
        engine::GameObject* tab = ui::PushButton(titles[i] + " Tab", panel->transform(),
                                                 {-370.0f + 370.0f * static_cast<float>(i), 820}, {350, 110}, titles[i],
                                                 "Blue", "None", game::UIButton::Action::None);
        // Page and tab are stored as a pair, in the order of the titles. Tabs are 350 wide and 370
        // apart, which leaves 20 between them.
        categories.push_back({engine::Ref<engine::RectTransform>(page),
                              engine::Ref<engine::Button>(tab->GetComponent<engine::Button>())});
        pageRoots.push_back(page->transform());
        // Only the first page starts active.
        if (i > 0) page->gameObject()->SetActive(false);
    }
    // These indices rely on the order of the titles above; reordering or removing a title means
    // changing them too.
    engine::Transform* tweaks = pageRoots[0];
    engine::Transform* watch = pageRoots[1];
    engine::Transform* cheats = pageRoots[2];

    engine::GameObject* templateRoot = engine::GameObject::Create("Templates");
    templateRoot->transform()->SetParent(root, false);
    // Switched off before the templates are made under it, so that the patterns never show up or
    // run as live rows.
    templateRoot->SetActive(false);
    engine::Transform* templates = templateRoot->transform();

    // Receives a row pattern for each kind of variable, the two lists to fill and the controls
    // above them. It is added while the panel is still off, so all of this is in place before it
    // becomes active.
    auto* page = pages->gameObject()->AddComponent<DebugPopulate>();
    page->templateTavikBool = engine::Ref<engine::GameObject>(SwitchTemplate(templates));
    page->templateTavikFloat = engine::Ref<engine::GameObject>(FieldTemplate("Float", templates, 1));
    page->templateTavikInt = engine::Ref<engine::GameObject>(FieldTemplate("Int", templates, 1));
    page->templateTavikString = engine::Ref<engine::GameObject>(FieldTemplate("String", templates, 1));
    // The last argument is the number of fields in a row: one for a float, int or string, two for
    // a Vector2 and three for a Vector3.
    page->templateTavikVector2 = engine::Ref<engine::GameObject>(FieldTemplate("Vector2", templates, 2));
    page->templateTavikVector3 = engine::Ref<engine::GameObject>(FieldTemplate("Vector3", templates, 3));
    page->templateTavikEnum = engine::Ref<engine::GameObject>(EnumTemplate(templates));
    page->debugCategory = engine::Ref<engine::GameObject>(CategoryTemplate(templates));
    page->watchedVariable = engine::Ref<engine::GameObject>(WatchTemplate(templates));
    Label("Preset Label", tweaks, {-330, 720}, {300, 80}, "PRESET", 36);
    engine::Dropdown* presets = AddDropdown(tweaks, {170, 720}, {600, 90});
    page->tweakProfileDropdown = engine::Ref<DropdownBehavior>(presets->GetComponent<DropdownBehavior>());
    // The tweaks and watch pages have a slider each, and both go into the same list.
    page->fontSizeSliders.emplace_back(FontSlider(tweaks, {0, 600}));
    // The list covers -825 to 525, which leaves the upper part of the page to the preset chooser
    // at 720 and the size slider at 600. The watch page has no preset line, so its slider moves up
    // and its list is longer, from -850 to 650.
    page->tweakLayoutGroup = engine::Ref<engine::LayoutGroup>(List("Tweak List", tweaks, {0, -150}, {kRowWidth, 1350}));
    page->fontSizeSliders.emplace_back(FontSlider(watch, {0, 720}));
    page->watchLayoutGroup = engine::Ref<engine::LayoutGroup>(List("Watch List", watch, {0, -100}, {kRowWidth, 1500}));

    // Each variable is created once and used twice, by its switch here and by the menu below.
    auto* fps = PanelVariable("showFPSDebug");
    auto* full = PanelVariable("showFullDebug");
    auto* console = PanelVariable("showConsoleDebug");
    PanelSwitch(cheats, {0, 720}, "FPS MONITOR", fps);
    PanelSwitch(cheats, {0, 590}, "FULL DEBUG", full);
    PanelSwitch(cheats, {0, 460}, "LOG CONSOLE", console);

    // Added only after the pages, tabs and variables exist, because the lines below copy
    // references to them.
    auto* menu = panelObject->AddComponent<DebugMenu>();
    menu->categoryParent = engine::Ref<engine::RectTransform>(pages);
    menu->categories = categories;
    menu->showFPSDebug = engine::Ref<game::TavikBool>(fps);
    menu->showFullDebug = engine::Ref<game::TavikBool>(full);
    menu->showConsoleDebug = engine::Ref<game::TavikBool>(console);
    engine::Ref<DebugMenu> cheat(menu);
    // Turns a menu method into a click action. The menu is looked up at each press, and if it is
    // gone the press does nothing.
    auto call = [cheat](void (DebugMenu::*operation)()) {
        return [cheat, operation] {
            if (DebugMenu* m = cheat.Get()) (m->*operation)();
        };
    };
    struct Entry {
        const char* text;
        const char* color;
        void (DebugMenu::*operation)();
    };
    // The order here is the order on screen, left to right and then down, so entries meant as a
    // pair must start at an even index.
    const Entry entries[] = {
        {"HOME", "Blue", &DebugMenu::Home},           {"RETRY", "Blue", &DebugMenu::LevelReload},
        {"LEVEL -", "Green", &DebugMenu::PreviousLevelNumber}, {"LEVEL +", "Green", &DebugMenu::NextLevelNumber},
        {"WIN", "Green", &DebugMenu::LevelComplete},  {"LOSE", "Red", &DebugMenu::LevelFail},
        {"POOR", "Red", &DebugMenu::Poor},         {"RICH", "Green", &DebugMenu::Rich},
        {"COLOURS", "Blue", &DebugMenu::DefaultColors}, {"RANDOM", "Blue", &DebugMenu::RandomColors},
        {"RESET DATA", "Red", &DebugMenu::ResetData},
    };
    for (size_t i = 0; i < std::size(entries); ++i) {
        const float x = i % 2 == 0 ? -260.0f : 260.0f;
        // Two buttons share a row because i / 2 is an integer division, done before the cast.
        // Entry 3, "LEVEL +", goes right at y = 250 - 160 = 90, and entry 10, "RESET DATA", goes
        // left at 250 - 5 * 160 = -550. Rows are 160 apart and buttons 130 high, so 30 stays free
        // between them.
        const float y = 250.0f - 160.0f * static_cast<float>(i / 2);
        CheatButton(cheats, {x, y}, entries[i].text, entries[i].color, call(entries[i].operation));
    }
    // Everything the panel's components refer to has been set by now, so they can become active.
    panelObject->SetActive(true);

    BuildOverlay(canvas);
    // The shortcut: its own small canvas above the views, shown by its own rule.
    // In the bottom-left corner, where no screen puts anything.
    engine::GameObject* shortcut = ui::PushButton("Debug Button", canvas, {16, 16}, {160, 90}, "DBG", "Red", "None",
                                                  game::UIButton::Action::None);
    auto* corner = shortcut->GetComponent<engine::RectTransform>();
    // With anchors and pivot in the corner, the position of 16, 16 is the margin from the screen's
    // edges. The monitor's x position counts on this button's margin and width.
    corner->set_anchorMin({0, 0});
    corner->set_anchorMax({0, 0});
    corner->set_pivot({0, 0});
    auto* shortcutCanvas = shortcut->AddComponent<engine::Canvas>();
    shortcutCanvas->overrideSorting = true;
    // Lies between the debug view at 50 and the overlay at 100, so the button stays visible and
    // usable over the open panel.
    shortcutCanvas->sortingOrder = 60;
    // A canvas of its own needs a raycaster of its own, or the button would get no presses.
    shortcut->AddComponent<engine::GraphicRaycaster>();
    shortcut->AddComponent<DebugButton>();
    return view;
}

}  // namespace content

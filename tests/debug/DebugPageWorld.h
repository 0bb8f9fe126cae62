/*
 * Builds a complete debug page by hand inside a test engine and drives it with simulated touches
 * and typing. Start creates the engine, the data asset, the canvas and an inactive page. The test
 * then adds its variables to the data asset and OpenPage initialises and shows the page. Input
 * goes in as touches and text followed by stepped frames, and results are read back from the
 * page's own widgets. The data folder outlives each engine within one test, so calling Start again
 * imitates a restart of the game.
 */
#pragma once

#include "debug/DebugCategory.h"
#include "debug/DebugPopulate.h"
#include "debug/DropdownBehavior.h"
#include "debug/InputFieldBehavior.h"
#include "debug/SwitchBehavior.h"

#include "core/GameData.h"
#include "core/TavikBool.h"
#include "core/TavikEvent.h"
#include "core/TavikFloat.h"
#include "core/TavikGameState.h"
#include "core/TavikInt.h"
#include "core/TavikString.h"
#include "core/TavikVector2.h"
#include "core/TavikVector3.h"
#include "core/TweakProfile.h"
#include "ui/views/UIView.h"
#include "ui/widgets/ScrollBehavior.h"
#include "util/TavikCoroutiner.h"

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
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

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace game::testing {

// A headless game with the debug page built from hand-made templates, started and stopped
// like a run of the game: a second start on the same data folder reads what the first stored.
// The page is initialised as the game manager does it, before it is first enabled.
class DebugPageWorld : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes that run side by side apart. Tests
    // within one process share the path, so each has to begin with it gone.
    DebugPageWorld() : _folder(std::filesystem::temp_directory_path() / ("debugpage-" + std::to_string(::getpid()))) {
        // An earlier process with the same id may have left files here, and a test must not read
        // them as its own stored data.
        std::filesystem::remove_all(_folder);
    }
    ~DebugPageWorld() override {
        // The engine goes down before its data folder is removed, so a shutdown that still writes
        // does so into an existing run's folder and leaves nothing behind.
        Stop();
        std::filesystem::remove_all(_folder);
    }

    // A new run: engine, game data, canvas, templates and the page (not yet initialised).
    void Start() {
        // On a restart this ends the previous run. On the first call it returns at once because
        // there is no engine yet. The folder is not touched, which is what lets the new run find
        // the old data.
        Stop();
        UIView::ResetForTests();
        TavikCoroutiner::ResetForTests();
        // Set before the canvas exists, so the page is laid out for this size from the start. The
        // page built below has the same width, 1125.
        engine::Screen::SetResolution(1125, 2436);
        engine::testing::TestEngine::Options options;
        options.dataDir = _folder.string();
        engine = std::make_unique<engine::testing::TestEngine>(options);
        // The asset is filled while this function still owns it. The registry takes it over
        // further down, and from then on only the returned raw pointer is used, since d is empty
        // after the move.
        auto d = std::make_unique<GameData>("GameData");
        d->onGameQuit = engine::Ref<TavikEvent>(engine::AssetRegistry::Create<TavikEvent>("onGameQuit"));
        d->onResetData = engine::Ref<TavikEvent>(engine::AssetRegistry::Create<TavikEvent>("onResetData"));
        d->gameState = Var<TavikGameState>("gameState", GameState::Menu);
        d->vibrationEnabled = Var<TavikBool>("vibrationEnabled", false);
        data = engine::AssetRegistry::Add(std::move(d));
        // The instance is set before any page object is created, so code that looks up the game
        // data through BaseGameData finds this run's asset.
        BaseGameData::SetInstance(data);

        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        templates = engine::GameObject::Create("Templates");
        // Switched off before any row is hung under it, so the templates never belong to the live
        // interface as they are assembled.
        templates->SetActive(false);
        // Comes last because it parents the page to canvasObject and the rows to templates.
        BuildPage();
    }
    // A second call does nothing, as the engine pointer is empty after the first. The raw pointers
    // keep their old values, so use none of them until the next Start.
    void Stop() {
        if (!engine) return;
        engine->Shutdown();
        engine.reset();
        UIView::ResetForTests();
        // The resolution is static state that outlives the engine, so it is put back for the tests
        // that follow in the same process.
        engine::Screen::SetResolution(1080, 1920);
    }

    // The type has to be named in the call, as in Var<TavikBool>, because it cannot be deduced
    // from ValueType. The registry owns the asset; the caller gets a plain pointer for use within
    // this run.
    template <class A>
    A* Var(const std::string& name, const typename A::ValueType& value) {
        auto asset = std::make_unique<A>(name);
        asset->SetDefaultValue(value);
        return engine::AssetRegistry::Add(std::move(asset));
    }
    // Needs Start first, because data is null until then. The variable is both flagged and added
    // to the data asset's list, in the order of the calls.
    template <class A>
    A* Tweakable(const std::string& name, const typename A::ValueType& value) {
        A* variable = Var<A>(name, value);
        variable->tweak = true;
        data->tweakTavikVar.emplace_back(variable);
        return variable;
    }
    // Stores a named group that refers to existing variables. It neither sets their tweak flag nor
    // adds them to the tweak list, so a variable that needs those must also come from Tweakable.
    void Record(const std::string& name, std::vector<TavikAsset*> variables) {
        DebugPopulate::Category record;
        record.name = name;
        for (TavikAsset* v : variables) record.tavikVar.emplace_back(v);
        data->tweakCategories.push_back(std::move(record));
    }

    // The parent is set without keeping the world position, so position and size are relative to
    // the parent. Passing hit adds an Image, which gives the rectangle something for a pointer to
    // land on. Without it, a tap goes to whatever lies behind or around it.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                       engine::Vector2 size, bool hit = false) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent, false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->set_sizeDelta(size);
        rect->set_anchoredPosition(position);
        if (hit) object->AddComponent<engine::Image>();
        return rect;
    }
    static engine::Text* Label(engine::Transform* parent, const std::string& text = {}) {
        auto* label = Rect("Label", parent, {-300, 0}, {400, 80})->gameObject()->AddComponent<engine::Text>();
        // The text must not catch the pointer, or a tap on it would land on the label and not on
        // the control it describes.
        label->raycastTarget = false;
        label->set_text(text);
        return label;
    }
    static engine::InputField* FieldOn(engine::Transform* parent, engine::Vector2 position) {
        engine::RectTransform* rect = Rect("Field", parent, position, {200, 80}, true);
        auto* field = rect->gameObject()->AddComponent<engine::InputField>();
        field->textComponent = engine::Ref<engine::Text>(Label(rect->transform()));
        // Added last, when the input field and its text are already in place for the behaviour to
        // find.
        rect->gameObject()->AddComponent<InputFieldBehavior>();
        return field;
    }
    // A row: its label first, then `fields` text fields (or another control).
    engine::GameObject* FieldRow(const std::string& name, int fields) {
        engine::RectTransform* row = Rect(name, templates->transform(), {}, {1000, 100});
        Label(row->transform());
        // Fields are 200 wide with centres 220 apart, which leaves a gap of 20. Three fields stand
        // at x = 150, 370 and 590, and their order is the index that FieldOf takes.
        for (int i = 0; i < fields; ++i) FieldOn(row->transform(), {150.0f + 220.0f * static_cast<float>(i), 0});
        return row->gameObject();
    }
    // The whole row takes the tap. The knob has no Image and its slider is not interactable, so it
    // can show a state but cannot be dragged or take the tap away from the row.
    engine::GameObject* SwitchRow() {
        engine::RectTransform* row = Rect("Bool", templates->transform(), {}, {1000, 100}, true);
        row->gameObject()->AddComponent<engine::Selectable>();
        Label(row->transform());
        Rect("Knob", row->transform(), {400, 0}, {100, 100})->gameObject()->AddComponent<engine::Slider>()->set_interactable(false);
        row->gameObject()->AddComponent<SwitchBehavior>();
        return row->gameObject();
    }
    // Builds the closed control together with the pattern for its open list: one item with a
    // toggle and a label. The references are set before the behaviour is added, so it meets a
    // complete dropdown.
    static DropdownBehavior* ChoiceOn(engine::Transform* parent, engine::Vector2 position) {
        engine::RectTransform* rect = Rect("Choice", parent, position, {400, 80}, true);
        auto* dropdown = rect->gameObject()->AddComponent<engine::Dropdown>();
        dropdown->captionText = engine::Ref<engine::Text>(Label(rect->transform()));
        engine::RectTransform* list = Rect("Template", rect->transform(), {0, -300}, {400, 400});
        list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        list->gameObject()->AddComponent<SizeDeltaSetter>()->always = false;
        engine::RectTransform* item = Rect("Item", list->transform(), {0, 150}, {400, 60}, true);
        item->gameObject()->AddComponent<engine::Toggle>();
        // The item has no layout of its own, so this minimum gives the vertical group a height to
        // stack the options by.
        item->gameObject()->AddComponent<engine::LayoutElement>()->set_minHeight(60);
        dropdown->itemText = engine::Ref<engine::Text>(Label(item->transform()));
        // Only the open list should be seen and tapped, so the pattern is switched off once it is
        // complete.
        list->gameObject()->SetActive(false);
        dropdown->templateRect = engine::Ref<engine::RectTransform>(list);
        return rect->gameObject()->AddComponent<DropdownBehavior>();
    }
    engine::GameObject* ChoiceRow() {
        engine::RectTransform* row = Rect("Enum", templates->transform(), {}, {1000, 100});
        Label(row->transform());
        ChoiceOn(row->transform(), {250, 0});
        return row->gameObject();
    }
    // Title and separator are children of the block itself, so the references stay within one
    // self-contained template.
    engine::GameObject* CategoryBlock() {
        engine::RectTransform* block = Rect("Category", templates->transform(), {}, {1000, 100});
        block->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        auto* category = block->gameObject()->AddComponent<DebugCategory>();
        category->title = engine::Ref<engine::Text>(Label(block->transform()));
        category->separator = engine::Ref<engine::GameObject>(Rect("Separator", block->transform(), {}, {1000, 4})->gameObject());
        return block->gameObject();
    }
    // The two texts sit one level further down than in the other rows, under a common inner
    // rectangle, so code that looks for them has to search below the direct children.
    engine::GameObject* WatchRowTemplate() {
        engine::RectTransform* row = Rect("Watch", templates->transform(), {}, {1000, 80});
        engine::RectTransform* inner = Rect("Texts", row->transform(), {}, {1000, 80});
        Label(inner->transform());
        Label(inner->transform());
        return row->gameObject();
    }

    void BuildPage() {
        pageObject = engine::GameObject::Create("Debug Page");
        // The page must be inactive before DebugPopulate is added. Otherwise the component could
        // be enabled with no templates set and before OpenPage has called Init.
        pageObject->SetActive(false);
        pageObject->transform()->SetParent(canvasObject->transform(), false);
        pageObject->AddComponent<engine::RectTransform>()->set_sizeDelta({1125, 2000});
        auto* tweakList = Rect("Tweak List", pageObject->transform(), {0, -200}, {1125, 1400});
        auto* watchList = Rect("Watch List", pageObject->transform(), {0, 700}, {1125, 300});
        page = pageObject->AddComponent<DebugPopulate>();
        // One template for each kind of variable. The number of text fields follows the number of
        // components: one for a single value, two for Vector2 and three for Vector3.
        page->templateTavikBool = engine::Ref<engine::GameObject>(SwitchRow());
        page->templateTavikFloat = engine::Ref<engine::GameObject>(FieldRow("Float", 1));
        page->templateTavikInt = engine::Ref<engine::GameObject>(FieldRow("Int", 1));
        page->templateTavikString = engine::Ref<engine::GameObject>(FieldRow("String", 1));
        page->templateTavikVector2 = engine::Ref<engine::GameObject>(FieldRow("Vector2", 2));
        page->templateTavikVector3 = engine::Ref<engine::GameObject>(FieldRow("Vector3", 3));
        page->templateTavikEnum = engine::Ref<engine::GameObject>(ChoiceRow());
        page->debugCategory = engine::Ref<engine::GameObject>(CategoryBlock());
        page->watchedVariable = engine::Ref<engine::GameObject>(WatchRowTemplate());
        page->tweakLayoutGroup = engine::Ref<engine::LayoutGroup>(tweakList->gameObject()->AddComponent<engine::VerticalLayoutGroup>());
        page->watchLayoutGroup = engine::Ref<engine::LayoutGroup>(watchList->gameObject()->AddComponent<engine::VerticalLayoutGroup>());
        // The page's parts must not overlap, or a tap could reach the wrong one. By height, the
        // tweak list covers -900 to 500, the watch list 550 to 850, this dropdown 860 to 940 and
        // the sliders 970 to 1030.
        page->tweakProfileDropdown = engine::Ref<DropdownBehavior>(ChoiceOn(pageObject->transform(), {0, 900}));
        for (int i = 0; i < 2; ++i) {
            // The two sliders are centred at x = -300 and 300. At 400 wide they cover -500 to -100
            // and 100 to 500.
            auto* slider = Rect("Font Slider", pageObject->transform(), {-300.0f + 600.0f * static_cast<float>(i), 1000},
                                {400, 60}, true)->gameObject()->AddComponent<engine::Slider>();
            page->fontSizeSliders.emplace_back(slider);
        }
    }
    // As the game manager does while it is created, then the page shows.
    void OpenPage() {
        page->Init();
        pageObject->SetActive(true);
        // One frame passes so that the test looks at a page that has been through an update.
        engine->StepFrame();
    }
    void ReopenPage() {
        // The page goes off and on again with no frame in between and no second Init, so a test
        // sees what enabling alone does.
        pageObject->SetActive(false);
        pageObject->SetActive(true);
        engine->StepFrame();
    }

    engine::Transform* TweakList() const { return page->tweakLayoutGroup->transform(); }
    std::vector<std::string> PresetOptions() const {
        std::vector<std::string> texts;
        for (const auto& option : page->tweakProfileDropdown->_dropdown->options()) texts.push_back(option.text);
        return texts;
    }
    std::string SelectedPreset() const {
        const engine::Dropdown* d = page->tweakProfileDropdown->_dropdown.Get();
        // An empty list has no entry for value() to point at, so it gives an empty string and no
        // index is taken.
        return d->options().empty() ? std::string() : d->options()[static_cast<size_t>(d->value())].text;
    }

    // Input through the event system.
    static engine::Vector2 Centre(const engine::Component* component) {
        // Pending layout has to be applied first, or the corners may describe where the widget was
        // before the last change.
        engine::Canvas::ForceUpdateCanvases();
        const auto corners = component->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 are diagonal opposites, so their mean is the middle: (100, 40) and (300,
        // 120) give (200, 80). The result is used directly as a touch position.
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // Press and release fall in separate frames, so the event system can see each of them. Two
    // frames have passed when this returns.
    void Tap(engine::Vector2 point) {
        engine->TouchDown(0, point);
        engine->StepFrame();
        engine->TouchUp(0, point);
        engine->StepFrame();
    }
    void Type(engine::InputField* field, const std::string& text) {
        Tap(Centre(field));
        // One backspace for each byte of the present text clears it, then the new text follows and
        // the newline ends the edit. Over a field holding 12, typing 7 sends two backspaces, 7 and
        // a newline, all in one frame.
        engine::InputFeed::Text(std::string(field->text().size(), '\b') + text + "\n");
        engine->StepFrame();
    }
    // Gives null when the variable has no widget or the index is past its last field. Inactive
    // fields are searched too.
    engine::InputField* FieldOf(const TavikAsset* variable, size_t index = 0) const {
        engine::GameObject* widget = page->WidgetOf(variable);
        auto fields = widget ? widget->GetComponentsInChildren<engine::InputField>(true) : std::vector<engine::InputField*>{};
        return index < fields.size() ? fields[index] : nullptr;
    }
    void ChoosePreset(const std::string& label) {
        DropdownBehavior* chooser = page->tweakProfileDropdown.Get();
        Tap(Centre(chooser));
        engine::Dropdown* dropdown = chooser->_dropdown.Get();
        // A failed assertion leaves only this helper, not the calling test, which goes on with its
        // next line.
        ASSERT_TRUE(dropdown->IsExpanded());
        for (engine::Toggle* item : dropdown->list()->GetComponentsInChildren<engine::Toggle>())
            if (item->GetComponentInChildren<engine::Text>()->text() == label) return Tap(Centre(item));
        FAIL() << "no preset option " << label;
    }

    // Owns the run. The plain pointers below it are set by Start and own nothing; they hold good
    // only until Stop.
    std::unique_ptr<engine::testing::TestEngine> engine;
    GameData* data = nullptr;
    engine::GameObject* canvasObject = nullptr;
    engine::GameObject* templates = nullptr;
    engine::GameObject* pageObject = nullptr;
    DebugPopulate* page = nullptr;

private:
    std::filesystem::path _folder;
};

}  // namespace game::testing

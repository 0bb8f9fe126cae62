/*
 * Drives debug input fields, selection and the Tab key through a simulated UI and checks which
 * label colours, callbacks and selected objects result. The highlight tests put highlight
 * components on a field's label, then type or tap and read the label's colour and enabled state
 * back. The Tab tests set a selection, press the key for one frame and read the new selection.
 * EventSystemSelection keeps static state that outlives a test, so the highlight fixture resets it
 * before and after.
 */
#include "DebugWidgetWorld.h"

#include "debug/EventSystemSelection.h"
#include "debug/UIChangeHighlight.h"
#include "debug/UISelectionHighlight.h"

#include "engine/core/Application.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::DebugWidgetWorld;

const engine::Color kModified(1, 0.5f, 0, 1);
const engine::Color kSelected(0, 0, 1, 1);
const engine::Color kAuthored(0.2f, 0.2f, 0.2f, 1);

class WidgetHighlightsTest : public DebugWidgetWorld {
protected:
    WidgetHighlightsTest() {
        EventSystemSelection::ResetForTests();
        auto* theme = engine::AssetRegistry::Create<UITheme>("Theme");
        theme->colors = {{"Modified", kModified}, {"Selected", kSelected}, {"White", engine::Color(1, 1, 1, 1)}};
        data->UITheme = engine::Ref<UITheme>(theme);
        // The watcher is added after the reset, so that it starts from cleared static state.
        engine::GameObject::Create("Selection")->AddComponent<EventSystemSelection>();
    }
    ~WidgetHighlightsTest() override { EventSystemSelection::ResetForTests(); }

    // A field whose label carries the highlights.
    engine::Text* HighlightedLabel(InputFieldBehavior* field, bool startsOff, bool selection) {
        engine::Text* label = field->GetComponentInChildren<engine::Text>();
        // Colour and enabled state are set before the highlights are added, so the authored look
        // is already in place when they start.
        label->set_color(kAuthored);
        label->set_enabled(!startsOff);
        label->gameObject()->AddComponent<UIChangeHighlight>();
        if (selection) label->gameObject()->AddComponent<UISelectionHighlight>();
        return label;
    }
};

TEST_F(WidgetHighlightsTest, ChangeHighlightFollowsTheEditsOfItsWidget) {
    auto speed = Var<TavikFloat>("Speed", 3.0f);
    InputFieldBehavior* field = Field("Speed", {0, 0});
    engine::Text* label = HighlightedLabel(field, /*startsOff=*/true, false);
    field->SetTavikVar(speed.Get());
    EXPECT_FALSE(label->enabled());

    Type(field, "5");
    EXPECT_TRUE(label->enabled());
    EXPECT_EQ(label->color(), kModified);
    // 3 is the variable's starting value, so typing it ends the modified state and brings back
    // both the authored colour and the disabled label.
    Type(field, "3");
    EXPECT_FALSE(label->enabled());
    EXPECT_EQ(label->color(), kAuthored);
}

TEST_F(WidgetHighlightsTest, SelectionHighlightGivesWayToTheModifiedMark) {
    auto speed = Var<TavikFloat>("Speed", 3.0f);
    InputFieldBehavior* field = Field("Speed", {0, 300});
    engine::Text* label = HighlightedLabel(field, false, /*selection=*/true);
    field->SetTavikVar(speed.Get());
    InputFieldBehavior* other = Field("Other", {0, -300});

    Type(field, "5");
    // Tapping the other field takes the selection away, and the edit from 3 to 5 still counts, so
    // the modified colour shows instead of the authored one.
    TapOn(other);
    EXPECT_EQ(label->color(), kModified);
    TapOn(field);  // selected while modified
    EXPECT_EQ(label->color(), kSelected);
    TapOn(other);
    EXPECT_EQ(label->color(), kModified);

    // An overriding colour wins over the theme's.
    auto* highlight = label->GetComponent<UISelectionHighlight>();
    highlight->overrideHightlightColor = true;
    highlight->hightlightColor = engine::Color(0, 1, 0, 1);
    TapOn(field);
    EXPECT_EQ(label->color(), engine::Color(0, 1, 0, 1));
}

TEST_F(WidgetHighlightsTest, SelectionWatcherReportsEachChangeOnce) {
    auto* a = Hit("A", canvasObject->transform(), {0, 300}, {200, 100})->gameObject();
    auto* b = Hit("B", canvasObject->transform(), {0, -300}, {200, 100})->gameObject();
    a->AddComponent<engine::Selectable>();
    b->AddComponent<engine::Selectable>();
    std::vector<engine::GameObject*> seen;
    EventSystemSelection::OnSelectionChange.Subscribe([&](engine::GameObject* o) { seen.push_back(o); });
    eventSystem->SetSelectedGameObject(a);
    engine.StepFrame();
    eventSystem->SetSelectedGameObject(b);
    engine.StepFrame();
    // No selection changed before this second step, so seen stays at two entries; reporting in
    // every frame would add b again.
    engine.StepFrame();
    EXPECT_EQ(seen, (std::vector<engine::GameObject*>{a, b}));
    EXPECT_EQ(EventSystemSelection::LastSelectedObject.Get(), a);
    EXPECT_EQ(EventSystemSelection::SelectedObject.Get(), b);
    eventSystem->SetSelectedGameObject(nullptr);
    engine.StepFrame();
    EXPECT_EQ(seen.back(), nullptr);
}

class TabNavigationTest : public DebugWidgetWorld {
protected:
    TabNavigationTest() { engine::GameObject::Create("Tab")->AddComponent<EventSystemTAB>(); }

    engine::GameObject* Control(const std::string& name, engine::Vector2 position) {
        engine::GameObject* object = Hit(name, canvasObject->transform(), position, {100, 60})->gameObject();
        object->AddComponent<engine::Selectable>();
        return object;
    }
    // Holds Tab for one frame and releases it for the next, so that repeated calls each count as a
    // new press. The result equals from when the selection did not move.
    engine::GameObject* TabFrom(engine::GameObject* from) {
        eventSystem->SetSelectedGameObject(from);
        engine.Key(engine::KeyCode::Tab, true);
        engine.StepFrame();
        engine.Key(engine::KeyCode::Tab, false);
        engine.StepFrame();
        return eventSystem->currentSelectedGameObject();
    }
};

TEST_F(TabNavigationTest, TabWalksAColumnDownThenBackToTheTop) {
    engine::GameObject* top = Control("Top", {0, 400});
    engine::GameObject* middle = Control("Middle", {0, 0});
    engine::GameObject* bottom = Control("Bottom", {0, -400});
    EXPECT_EQ(TabFrom(top), middle);
    EXPECT_EQ(TabFrom(middle), bottom);
    EXPECT_EQ(TabFrom(bottom), top);
}

TEST_F(TabNavigationTest, TabPrefersTheNeighbourStraightToTheRight) {
    engine::GameObject* start = Control("Start", {-300, 0});
    engine::GameObject* right = Control("Right", {300, 0});
    // Below is only 150 units away and Right is 600, so picking the nearest control would fail
    // here.
    Control("Below", {-300, -150});
    EXPECT_EQ(TabFrom(start), right);
}

TEST_F(TabNavigationTest, TabIgnoresAControlUpAndToTheRight) {
    engine::GameObject* start = Control("Start", {0, 0});
    Control("Diagonal", {300, 300});
    engine::GameObject* below = Control("Below", {100, -200});
    EXPECT_EQ(TabFrom(start), below);
}

TEST_F(TabNavigationTest, TabDoesNothingInAReleaseBuild) {
    // The switch is static and the fixture does not reset it, so the last line must turn it back
    // on for later tests. The check in between is an EXPECT, which lets the test go on to that
    // line after a failure.
    engine::Application::SetDebugBuildForTests(false);
    engine::GameObject* top = Control("Top", {0, 400});
    Control("Bottom", {0, -400});
    EXPECT_EQ(TabFrom(top), top);
    engine::Application::SetDebugBuildForTests(true);
}

}  // namespace
}  // namespace game

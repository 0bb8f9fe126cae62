/*
 * Exercises the debug panel: switches that show the stats monitor and the log console, sliding
 * page tabs, the drag arrow, the level cheats, collapsible widget blocks and the button that opens
 * the debug view. Build assembles the monitor, console, variables and pages first and starts the
 * menu last, with its fields already set. From there the tests change variables or tap the screen,
 * and step time so that input and slides can take effect.
 */
#include "DebugWidgetWorld.h"

#include "debug/DebugButton.h"
#include "debug/DebugCategory.h"
#include "debug/DebugMenu.h"
#include "debug/LogConsole.h"
#include "debug/StatsMonitor.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::DebugWidgetWorld;

// The menu tests share this scene, which comes into being when a test calls Build, so that a test
// can leave out the full-debug variable. The raw pointers below stay null until then.
class DebugMenuTest : public DebugWidgetWorld {
protected:
    // A monitor with its advanced part and a console, both off, then a panel of two pages.
    void Build(bool withFullSwitch = true) {
        engine::GameObject* monitorObject = engine::GameObject::Create("Stats");
        monitor = monitorObject->AddComponent<StatsMonitor>();
        engine::GameObject* advanced = engine::GameObject::Create("Stats ADVANCED");
        advanced->transform()->SetParent(monitorObject->transform(), false);
        advancedGroup = advanced->AddComponent<engine::CanvasGroup>();
        // The monitor goes inactive together with its advanced child, so the menu has to find and
        // switch objects that are not active.
        monitorObject->SetActive(false);
        engine::GameObject* consoleObject = engine::GameObject::Create("Console");
        console = consoleObject->AddComponent<LogConsole>();
        consoleObject->SetActive(false);

        fps = Var<TavikBool>("showFPSDebug", false);
        // The empty reference stands for a project that does not define the full-debug variable;
        // the menu must cope with it.
        full = withFullSwitch ? Var<TavikBool>("showFullDebug", false) : engine::Ref<TavikBool>();
        log = Var<TavikBool>("showConsoleDebug", false);

        panel = AddRect("Debug Panel", canvasObject->transform(), {0, 0}, {1125, 1800});
        container = AddRect("Pages", panel->transform(), {}, {1125, 1400});
        for (int i = 0; i < 2; ++i) {
            engine::RectTransform* page = AddRect("Page" + std::to_string(i), container->transform(), {}, {1125, 1400});
            // The tabs sit side by side at x = -300 and x = 300. With a width of 400 they do not
            // overlap, so a tap hits exactly one of them.
            engine::RectTransform* tab = Hit("Tab" + std::to_string(i), panel->transform(),
                                             {-300.0f + 600.0f * static_cast<float>(i), 800}, {400, 120});
            pages.push_back({engine::Ref<engine::RectTransform>(page),
                             engine::Ref<engine::Button>(tab->gameObject()->AddComponent<engine::Button>())});
        }
        // The panel is switched off while the menu is added and its fields are assigned, so that
        // activating it below starts the menu with everything wired.
        panel->gameObject()->SetActive(false);
        menu = panel->gameObject()->AddComponent<DebugMenu>();
        menu->categoryParent = engine::Ref<engine::RectTransform>(container);
        menu->categories = pages;
        menu->showFPSDebug = fps;
        menu->showFullDebug = full;
        menu->showConsoleDebug = log;
        panel->gameObject()->SetActive(true);
    }

    StatsMonitor* monitor = nullptr;
    engine::CanvasGroup* advancedGroup = nullptr;
    LogConsole* console = nullptr;
    engine::Ref<TavikBool> fps, full, log;
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* container = nullptr;
    std::vector<DebugMenu::Category> pages;
    DebugMenu* menu = nullptr;
};

// The two switches depend on each other: full debug needs the monitor, so turning it on turns the
// monitor on, and turning the monitor off turns full debug off as well. The advanced part is
// hidden through its group's alpha, not by deactivating its object.
TEST_F(DebugMenuTest, MonitorAndFullDebugSwitchEachOtherAndTheConsoleShows) {
    Build();
    EXPECT_FLOAT_EQ(advancedGroup->alpha(), 0.0f);
    EXPECT_FALSE(monitor->gameObject()->activeSelf());  // creation applies no switch

    full->set_value(true);
    EXPECT_TRUE(fps->value());
    EXPECT_TRUE(monitor->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(advancedGroup->alpha(), 1.0f);
    fps->set_value(false);
    EXPECT_FALSE(full->value());
    EXPECT_FALSE(monitor->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(advancedGroup->alpha(), 0.0f);

    log->set_value(true);
    EXPECT_TRUE(console->gameObject()->activeSelf());
    engine::Log::Info("hello console");
    // The console shows a logged line after a frame has run, so the text is read after this step.
    engine.StepFrame();
    EXPECT_NE(console->shownText().find("hello console"), std::string::npos);
    log->set_value(false);
    EXPECT_FALSE(console->gameObject()->activeSelf());
}

// Turning the monitor off normally resets the full-debug variable too; with that variable absent,
// the step must be skipped and the monitor still hidden.
TEST_F(DebugMenuTest, SwitchesWithoutTheirPartnerVariableStaySafe) {
    Build(/*withFullSwitch=*/false);
    fps->set_value(true);
    fps->set_value(false);
    EXPECT_FALSE(monitor->gameObject()->activeSelf());
}

// Page 1 waits at x = 2000, so showing it means sliding the container to -2000. After 0.1 seconds
// it must be somewhere in between, which proves that the slide is gradual.
TEST_F(DebugMenuTest, TabsSlideBetweenPagesAndASecondPressRestartsTheSlide) {
    Build();
    EXPECT_FLOAT_EQ(pages[1].categoryParent->anchoredPosition().x, 2000.0f);
    TapOn(pages[1].categoryButton.Get());
    // The tab of the chosen page is disabled at the press, not at the end of the slide.
    EXPECT_FALSE(pages[1].categoryButton->interactable());
    EXPECT_TRUE(pages[0].categoryButton->interactable());
    engine.StepSeconds(0.1f);
    const float midway = container->anchoredPosition().x;
    EXPECT_LT(midway, 0.0f);
    EXPECT_GT(midway, -2000.0f);

    TapOn(pages[0].categoryButton.Get());  // kills the slide and the pending switch-off
    // Half a second outlasts the slide, so a switch-off of page 0 left over from the first press
    // would have fired by now.
    engine.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(container->anchoredPosition().x, 0.0f);
    EXPECT_TRUE(pages[0].categoryParent->gameObject()->activeSelf());
    EXPECT_FALSE(pages[1].categoryParent->gameObject()->activeSelf());

    // Choosing the current page must not run the usual hand-over, which would end by switching off
    // the page in view.
    menu->SetCategory(pages[0]);  // the page already shown stays
    engine.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(container->anchoredPosition().x, 0.0f);
    EXPECT_TRUE(pages[0].categoryParent->gameObject()->activeSelf());
}

// The panel adds up the pointer's movement from frame to frame and clamps its y between -500 and
// 0. The 200 pixels upward are lost to the clamp. Coming back from +200 to +100 then counts as
// -100, although the pointer is still above its start.
TEST_F(DebugMenuTest, DraggingTheArrowKeepsThePanelBetweenItsLimits) {
    Build();
    engine::RectTransform* arrow = Hit("Arrow", panel->transform(), {0, -850}, {300, 100});
    arrow->gameObject()->AddComponent<DebugDragArrow>();
    const engine::Vector2 start = Centre(arrow);
    engine.TouchDown(0, start);
    engine.StepFrame();
    engine.TouchMove(0, start + engine::Vector2(0, 200));
    engine.StepFrame();
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 0.0f);  // never above where it started
    engine.TouchMove(0, start + engine::Vector2(0, 100));  // the pointer's own movement counts
    engine.StepFrame();
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, -100.0f);
    // From +100 to -1200 is a movement of -1300, which would put the panel at -1400; the lower
    // limit stops it at -500.
    engine.TouchMove(0, start + engine::Vector2(0, -1200));
    engine.StepFrame();
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, -500.0f);
    engine.TouchUp(0, start);
    engine.StepFrame();
}

// Stepping back from level 1 keeps the number at 1, and two steps forward then give 3. Without a
// game manager the cheat logs a message but still finishes.
TEST_F(DebugMenuTest, LevelNumberCheatsStayAtOrAboveOne) {
    Build();
    data->levelNumber->set_value(1);
    menu->PreviousLevelNumber();
    EXPECT_EQ(data->levelNumber->value(), 1);
    EXPECT_TRUE(engine.log().Contains("There are no"));  // no game manager to go home with
    menu->NextLevelNumber();
    menu->NextLevelNumber();
    EXPECT_EQ(data->levelNumber->value(), 3);
}

TEST_F(DebugMenuTest, CategoryBlockShowsAndHidesItsWidgets) {
    engine::RectTransform* block = AddRect("Block", canvasObject->transform(), {}, {1000, 600});
    auto* category = block->gameObject()->AddComponent<DebugCategory>();
    category->title = engine::Ref<engine::Text>(LabelOn(block->transform(), ""));
    engine::GameObject* widget = AddRect("Widget", block->transform(), {}, {100, 100})->gameObject();
    category->AddSubmitBehavior(widget);
    // Adding the same widget twice must keep one entry, as the count below shows.
    category->AddSubmitBehavior(widget);
    EXPECT_EQ(category->submitBehaviors().size(), 1u);
    // The second argument starts the block collapsed, which hides the widgets already added to it.
    category->Setup("Player", true);
    EXPECT_EQ(category->title->text(), "Player");
    EXPECT_FALSE(widget->activeSelf());
    category->ToggleVisibility();
    EXPECT_TRUE(widget->activeSelf());
    engine::Destroy(widget);
    engine.StepFrame();
    // The block still holds the destroyed widget's reference. The toggle has to pass over it and
    // flip its own state from shown to hidden.
    category->ToggleVisibility();  // a widget gone since is skipped
    EXPECT_TRUE(category->hidden());
}

class DebugButtonTest : public DebugWidgetWorld {
protected:
    // Each call makes a new button, because visibility is decided at creation: storing the key
    // later does not revive an older button.
    engine::GameObject* MakeButton() {
        engine::RectTransform* rect = Hit("Debug Button", canvasObject->transform(), {0, 0}, {200, 200});
        rect->gameObject()->AddComponent<engine::Button>();
        rect->gameObject()->AddComponent<DebugButton>();
        return rect->gameObject();
    }
};

TEST_F(DebugButtonTest, ShownOnlyInADebugBuildOnceItsKeyIsStored) {
    EXPECT_FALSE(MakeButton()->activeSelf());
    engine::PlayerPrefs::SetInt(DebugButton::kShownKey, 1);
    EXPECT_TRUE(MakeButton()->activeSelf());
    // The stored key alone is not enough; in a release build the new button hides itself. The
    // build flag is static, so it is set back below.
    engine::Application::SetDebugBuildForTests(false);
    EXPECT_FALSE(MakeButton()->activeSelf());
    engine::Application::SetDebugBuildForTests(true);
}

TEST_F(DebugButtonTest, TapsOpenAndCloseTheDebugView) {
    engine::PlayerPrefs::SetInt(DebugButton::kShownKey, 1);
    AddView("Debug");
    engine::GameObject* button = MakeButton();
    // Being the last sibling puts the button in front, so that the second tap still reaches it
    // while the debug view is open.
    button->transform()->SetAsLastSibling();
    engine.StepFrame();
    TapOn(button->GetComponent<DebugButton>());
    // Gives the view time to finish showing before its state is read; closing gets the same wait.
    engine.StepSeconds(0.5f);
    EXPECT_TRUE(UIView::IsVisible("Debug"));
    TapOn(button->GetComponent<DebugButton>());
    engine.StepSeconds(0.5f);
    EXPECT_FALSE(UIView::IsVisible("Debug"));
}

}  // namespace
}  // namespace game

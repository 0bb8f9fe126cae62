/*
 * Boots the game on a 1125 by 2436 screen, opens its debug panel and works it with simulated
 * touches, comparing game data and active objects before and after. The fixture's constructor does
 * the whole boot and records the outcome, so each test asserts booted before anything else. Tap,
 * built on Centre, is the one route for presses; ShowPage and Cheat find their target by name and
 * hand it over. The cheats live on a page of their own, so the first test switches to it before
 * pressing buttons.
 */
#include "../ContentTestWorld.h"

#include "debug/DebugMenu.h"
#include "debug/DebugPopulate.h"
#include "debug/LogConsole.h"
#include "debug/StatsMonitor.h"
#include "debug/SwitchBehavior.h"

#include "core/BaseGameManager.h"
#include "core/ColorsManager.h"
#include "core/GameData.h"
#include "core/TavikFloat.h"
#include "core/TweakProfile.h"
#include "feedback/currency/Currency.h"
#include "ui/views/UIView.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace content::testing {
namespace {

using game::UIView;

// The real game booted to its main menu, its debug panel opened.
class DebugViewTest : public ::testing::Test {
protected:
    DebugViewTest() {
        engine::Screen::SetResolution(1125, 2436);
        ResetFrameworkStatics();
        game::RegisterStartupHooks();
        Register();
        data = game::GameData::Instance();
        engine::SceneManager::LoadScene(BootScenePath());
        // The boot may end on the main menu or straight in play, so either one ends the wait.
        // Fatal gtest assertions can't be used in a constructor, so a failed boot returns early
        // with booted false and menu null, and the tests turn that into a failure.
        booted = engine.StepUntil([this] { return UIView::IsVisible("Main") || data->IsPlaying(); }, 600);
        if (!booted) return;
        UIView::Show("Debug");
        engine.StepSeconds(0.4f);
        menu = engine::FindObjectsOfType<game::DebugMenu>(false).empty()
                   ? nullptr
                   : engine::FindObjectsOfType<game::DebugMenu>(false).front();
    }
    // The resolution is set through a static call and would outlive the fixture, so it is set to
    // 1080 by 1920 for whatever runs next.
    ~DebugViewTest() override { engine::Screen::SetResolution(1080, 1920); }

    // Corners 0 and 2 are diagonal opposites, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230). The canvases are updated first so that the corners reflect the current
    // layout. The object must be non-null and carry a RectTransform.
    static engine::Vector2 Centre(const engine::GameObject* object) {
        engine::Canvas::ForceUpdateCanvases();
        const auto corners = object->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // Press and release fall in different frames, so the UI sees a finger go down and then up at
    // the same point. Two more frames follow to let the click take effect before the caller looks
    // at the result.
    void Tap(const engine::GameObject* object) {
        const engine::Vector2 point = Centre(object);
        engine.TouchDown(0, point);
        engine.StepFrame();
        engine.TouchUp(0, point);
        engine.StepFrames(2);
    }
    // Returns the first object with exactly this name, or null when there is none. With duplicate
    // names the scene's enumeration order decides.
    engine::GameObject* Named(const std::string& name) const {
        for (engine::GameObject* object : engine::AllSceneObjects(false))
            if (object->name == name) return object;
        return nullptr;
    }
    void ShowPage(const std::string& tab) {
        Tap(Named(tab + " Tab"));
        engine.StepSeconds(0.4f);
    }
    // Presses a cheat button; the panel is opened again first when a cheat went home.
    void Cheat(const std::string& button) {
        if (!UIView::IsVisible("Debug")) {
            UIView::Show("Debug");
            engine.StepSeconds(0.4f);
        }
        engine::GameObject* object = Named(button);
        // A fatal assertion in a helper returns from the helper only: a missing button is recorded
        // as a failure and not tapped, but the calling test carries on with its next line.
        ASSERT_NE(object, nullptr) << button;
        Tap(object);
    }

    engine::testing::TestEngine engine;
    game::GameData* data = nullptr;
    game::DebugMenu* menu = nullptr;
    bool booted = false;
};

TEST_F(DebugViewTest, CheatsChangeTheLevelTheCurrenciesAndTheColours) {
    ASSERT_TRUE(booted);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(UIView::IsVisible("Debug"));
    ShowPage("CHEATS");
    ASSERT_NE(Named("LEVEL +"), nullptr);

    const int level = data->levelNumber->value();
    Cheat("LEVEL +");
    EXPECT_EQ(data->levelNumber->value(), level + 1);
    Cheat("LEVEL -");
    Cheat("LEVEL -");
    // Three presses net one level down, with a floor of 1. From level 5 the value goes 6, 5, 4;
    // from level 1 it goes 2, 1 and then stays at 1.
    EXPECT_EQ(data->levelNumber->value(), std::max(1, level - 1));

    ASSERT_FALSE(data->currencies.empty());
    Cheat("RICH");
    engine.StepSeconds(0.5f);
    for (const auto& currency : data->currencies)
        if (!currency->IsLevelCurrency()) {
            EXPECT_EQ(currency->Amount(), 100000) << currency->name;
        }
    Cheat("POOR");
    engine.StepSeconds(0.5f);
    for (const auto& currency : data->currencies)
        if (!currency->IsLevelCurrency()) {
            EXPECT_EQ(currency->Amount(), 0) << currency->name;
        }

    // The game's scenes have no colour zones; a level that brings them is served as well.
    auto* colours = engine::GameObject::Create("ColorsManager")->AddComponent<game::ColorsManager>();
    // Turned off so that a change made at start-up can't be counted along with the two that the
    // buttons cause.
    colours->changeColorOnStart = false;
    int colourChanges = 0;
    // The callback holds a reference to colourChanges. Being declared after the counter, the
    // subscription is destroyed before it.
    engine::testing::ScopedSubscription counting(game::ColorsManager::OnColorChanged, [&] { ++colourChanges; });
    Cheat("RANDOM");
    Cheat("COLOURS");
    EXPECT_EQ(colourChanges, 2);

    // The monitor's switch brings up the frame-rate monitor.
    auto monitors = engine::FindObjectsOfType<game::StatsMonitor>(true);
    // The search passes true to include inactive objects, because the monitor is expected to exist
    // but be switched off until its button is pressed.
    ASSERT_EQ(monitors.size(), 1u);
    EXPECT_FALSE(monitors[0]->gameObject()->activeSelf());
    Cheat("FPS MONITOR");
    EXPECT_TRUE(monitors[0]->gameObject()->activeSelf());
    Cheat("LOG CONSOLE");
    EXPECT_TRUE(engine::FindObjectsOfType<game::LogConsole>(true).front()->gameObject()->activeSelf());
}

TEST_F(DebugViewTest, TheTweakPageShowsOneWidgetPerTweakableVariable) {
    ASSERT_TRUE(booted);
    auto pages = engine::FindObjectsOfType<game::DebugPopulate>(true);
    ASSERT_EQ(pages.size(), 1u);
    game::DebugPopulate* page = pages[0];
    // Set up by the game manager while it was created: the start-up values are kept as a preset.
    EXPECT_TRUE(page->noneTweakProfile() || data->tweakProfile);
    for (const auto& variable : data->tweakTavikVar)
        if (variable) {
            EXPECT_NE(page->WidgetOf(variable.Get()), nullptr) << variable->name;
        }

    // A variable that becomes tweakable gets its widget when the page is shown again.
    auto* extra = engine::AssetRegistry::Create<game::TavikFloat>("DebugViewExtra");
    extra->tweak = true;
    data->tweakTavikVar.emplace_back(extra);
    UIView::Hide("Debug");
    engine.StepSeconds(0.4f);
    UIView::Show("Debug");
    engine.StepSeconds(0.4f);
    ASSERT_NE(page->WidgetOf(extra), nullptr);
    // The label is the asset's name with a space put before each inner capital: DebugViewExtra
    // reads Debug View Extra.
    EXPECT_EQ(page->WidgetOf(extra)->GetComponentInChildren<engine::Text>(true)->text(), "Debug View Extra");
    EXPECT_FALSE(engine.log().Contains(engine::LogLevel::Warning, "There are no game::DebugPopulate"));
}

}  // namespace
}  // namespace content::testing

/*
 * Takes the menu views through matchmaking, the colour picker, the trophy counter and the timed
 * view switcher. The fixture registers six named views, and each test hangs the component it needs
 * on one of them or on a panel of its own, shows the view and steps time. The components share
 * their state through data, which holds the game instance, colour table, trophies and current
 * level, so a test sets those values before showing the view. Delays are checked from both sides,
 * just before and just after the moment of change.
 */
#include "../UITestWorld.h"

#include "battle/map/MapSpawner.h"
#include "battle/units/CaptainController.h"
#include "battle/units/ColorData.h"
#include "core/TavikSceneReference.h"
#include "ui/meta/UICollectedTrophies.h"
#include "ui/meta/UIMatchmaking.h"
#include "ui/meta/UIPlayerColor.h"
#include "ui/meta/UIShowView.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The fixture stores these in this order, so their hue indices are 0 to 3.
const engine::Color kBlue{0, 0, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1};

class MenuScreensTest : public UITestWorld {
protected:
    MenuScreensTest() {
        engine::PlayerPrefs::Close();
        auto table = std::make_unique<ColorData>("ColorData");
        table->hues = {kBlue, kRed, kGreen, kYellow};
        data->colorData = engine::Ref<ColorData>(engine::AssetRegistry::Add(std::move(table)));
        // A new instance for every test, so captains and the changed-colour flag don't carry over.
        data->gameInstance = std::make_shared<GameData::GameInstance>();
        data->trophies = Var<TavikInt>("trophies", 0);
        data->levelCurrentScene =
            Var<TavikSceneReference>("levelCurrentScene", SceneReference("Levels/Level 2", "Level 2"));
        for (const char* name : {"Main", "Matchmaking", "Overview", "Drag", "Game", "EndComplete"})
            views[name] = AddView(name);
        // Called once all the views exist, because UIView::Show looks them up by name.
        UIView::SetUIViews();
    }
    ~MenuScreensTest() override { engine::PlayerPrefs::Close(); }

    // The matchmaking screen on its view: the found text and a lozenge template whose first
    // child is the coloured part.
    UIMatchmaking* Matchmaking() {
        engine::Transform* root = views["Matchmaking"]->transform();
        auto* component = root->gameObject()->AddComponent<UIMatchmaking>();
        // Equal ends take the chance out of the delay: a further player is found every 0.2
        // seconds.
        component->durationRange = {0.2f, 0.2f};
        component->playerFoundText = engine::Ref<engine::Text>(
            AddRect("Found", root, {0, 300}, {800, 100})->gameObject()->AddComponent<engine::Text>());
        component->losangesParent =
            engine::Ref<engine::Transform>(AddRect("Lozenges", root, {}, {800, 200})->transform());
        // The template is inactive and has no parent, so it does not show up among the lozenges
        // itself.
        engine::RectTransform* losange = AddRect("Lozenge", nullptr, {}, {100, 100});
        losange->gameObject()->SetActive(false);
        AddRect("Colour", losange->transform(), {}, {80, 80})->gameObject()->AddComponent<engine::Image>();
        component->losangeTemplate = engine::Ref<engine::GameObject>(losange->gameObject());
        return component;
    }

    // Counts the coloured parts that are switched on themselves; an empty reference counts as not
    // shown.
    int ShownLozenges(const UIMatchmaking* m) const {
        int shown = 0;
        for (const auto& part : m->_losangesChildren) shown += part && part->activeSelf() ? 1 : 0;
        return shown;
    }

    // The picker on an object of its own, its buttons on the colour picker's panel.
    UIPlayerColor* Picker() {
        engine::RectTransform* panel = AddRect("Picker", canvasObject->transform(), {}, {1125, 2436});
        // Inactive until the buttons and the image are assigned, so the picker is first enabled
        // with all its fields in place. Each call builds a new panel, so a test that wants to
        // mimic a restart destroys the old picker first.
        panel->gameObject()->SetActive(false);
        auto button = [&](const std::string& name, engine::Vector2 at) {
            engine::RectTransform* rect = AddRect(name, panel->transform(), at, {200, 200});
            rect->gameObject()->AddComponent<engine::Image>();
            return engine::Ref<engine::Button>(rect->gameObject()->AddComponent<engine::Button>());
        };
        auto* picker = panel->gameObject()->AddComponent<UIPlayerColor>();
        picker->nextButton = button("Next", {300, 0});
        picker->previousButton = button("Previous", {-300, 0});
        engine::RectTransform* swatch = AddRect("Swatch", panel->transform(), {0, 400}, {200, 200});
        picker->colorImage = engine::Ref<engine::Image>(swatch->gameObject()->AddComponent<engine::Image>());
        // The swatch only displays the hue and must not take part in taps.
        picker->colorImage->raycastTarget = false;
        panel->gameObject()->SetActive(true);
        return picker;
    }

    // Taps the button's centre on the screen instead of invoking onClick, so the button has to be
    // active and reachable as well.
    void Press(const engine::Ref<engine::Button>& button) {
        Tap(Centre(button->GetComponent<engine::RectTransform>()));
    }

    // The runtime order with the chosen hue in front; the table's own hues keep their order.
    const std::vector<engine::Color>& Hues() const { return data->colorData->runtimeHues(); }

    std::map<std::string, UIView*> views;
};

TEST_F(MenuScreensTest, MatchmakingFindsThePlayersOneByOneThenMovesOn) {
    data->playerCount = 5;
    UIMatchmaking* m = Matchmaking();
    m->view = "Overview";
    UIView::Show("Matchmaking");
    // The first player is found as soon as the view is shown, so one frame is enough for 1/5.
    engine.StepFrame();
    EXPECT_EQ(m->playerFoundText->text(), "Players found 1/5");
    // One lozenge per player is made up front and they are switched on one by one. Lozenge 3
    // carries hue 3, yellow.
    ASSERT_EQ(m->_losangesChildren.size(), 5u);
    EXPECT_EQ(ShownLozenges(m), 1);
    EXPECT_EQ(m->_losangesChildren[3]->GetComponent<engine::Image>()->color(), kYellow);
    for (int found = 2; found <= 5; ++found) {
        engine.StepSeconds(0.2f);
        EXPECT_EQ(m->playerFoundText->text(), "Players found " + std::to_string(found) + "/5");
        EXPECT_EQ(ShownLozenges(m), found);
    }
    // After the fifth player the screen rests for about half a second: at 0.45 the next view is
    // not up yet, at 0.55 it is.
    engine.StepSeconds(0.45f);
    EXPECT_FALSE(UIView::IsVisible("Overview"));
    engine.StepSeconds(0.1f);
    EXPECT_TRUE(UIView::IsVisible("Overview"));
}

TEST_F(MenuScreensTest, AOneVersusOneLevelFindsTwoPlayersAndABadCountAtLeastOne) {
    data->playerCount = 5;
    // The 1v1 scene overrides the configured 5 players.
    data->levelCurrentScene->SetValue(SceneReference("Levels/Arena 1v1", "Arena 1v1"));
    UIMatchmaking* m = Matchmaking();
    UIView::Show("Matchmaking");
    engine.StepFrame();
    EXPECT_EQ(m->playerFoundText->text(), "Players found 1/2");
    engine.StepSeconds(0.25f);
    EXPECT_EQ(m->playerFoundText->text(), "Players found 2/2");

    data->levelCurrentScene->SetValue(SceneReference("Levels/Level 2", "Level 2"));
    // With an ordinary scene the configured count applies again, and 0 is raised to 1.
    data->playerCount = 0;
    EXPECT_EQ(m->PlayerCount(), 1);
}

// The count is what the match holds, not the count the builder is asked for.
TEST_F(MenuScreensTest, TheCountIsTheMatchsCaptainsOrTheTeamsItsBuilderPlaces) {
    data->playerCount = 5;
    data->levelNumber = Var<TavikInt>("levelNumber", 2);
    UIMatchmaking* m = Matchmaking();
    // Inactive: it is looked at, not run.
    engine::GameObject* level = engine::GameObject::Create("Level");
    // A builder in the scene decides when there are no captains yet: two players on level 2, the
    // configured 5 on level 3.
    level->SetActive(false);
    level->AddComponent<MapSpawner>();
    EXPECT_EQ(m->PlayerCount(), 2) << "level 2 is built for two";
    data->levelNumber->SetValue(3);
    EXPECT_EQ(m->PlayerCount(), 5);
    // Captains already in the match take precedence over the builder, so three of them give 3
    // although level 3 would give 5. The count needs only the entries, which is why one object can
    // carry all three.
    for (int i = 0; i < 3; ++i)
        data->gameInstance->captains.emplace_back(level->AddComponent<CaptainController>());
    EXPECT_EQ(m->PlayerCount(), 3);
    UIView::Show("Matchmaking");
    engine.StepFrame();
    EXPECT_EQ(m->playerFoundText->text(), "Players found 1/3");
}

TEST_F(MenuScreensTest, SpaceSkipsStraightToTheMatch) {
    data->playerCount = 5;
    UIMatchmaking* m = Matchmaking();
    UIView::Show("Matchmaking");
    // One player at once and one more after 0.2 seconds make two by 0.25.
    engine.StepSeconds(0.25f);
    ASSERT_EQ(ShownLozenges(m), 2);
    // The key is held for a single frame and released again, so the press is seen once.
    engine.Key(engine::KeyCode::Space, true);
    engine.StepFrame();
    engine.Key(engine::KeyCode::Space, false);
    EXPECT_TRUE(UIView::IsVisible("Drag"));
    // The search must stop with the skip: two seconds would be enough to find the other three
    // players and move on to the next view.
    engine.StepSeconds(2);
    EXPECT_EQ(ShownLozenges(m), 2);
    EXPECT_FALSE(UIView::IsVisible("Overview"));
}

TEST_F(MenuScreensTest, AChangedColourClearsItsFlagAtTheNextMatchmaking) {
    Matchmaking();
    // The flag is raised by the picker and lowered when matchmaking is shown.
    data->gameInstance->hasChangedPlayerColor = true;
    UIView::Show("Matchmaking");
    engine.StepFrame();
    EXPECT_FALSE(data->gameInstance->hasChangedPlayerColor);
}

TEST_F(MenuScreensTest, TheChosenHueLeadsTheTableAndSurvivesARestart) {
    UIPlayerColor* picker = Picker();
    EXPECT_EQ(Hues(), (std::vector<engine::Color>{kBlue, kRed, kGreen, kYellow}));
    Press(picker->nextButton);
    Press(picker->nextButton);
    // Two steps from blue reach green, index 2. Green moves to the front and the others close up
    // in their old order; swapping it with blue would give green, red, blue, yellow instead.
    EXPECT_EQ(Hues(), (std::vector<engine::Color>{kGreen, kBlue, kRed, kYellow}));
    EXPECT_EQ(picker->colorImage->color(), kGreen);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(UIPlayerColor::IndexKey), 2);
    EXPECT_TRUE(data->gameInstance->hasChangedPlayerColor);

    // Destroying the picker puts the table back in its own order, so the new picker can get green
    // only from the stored index 2.
    engine::DestroyImmediate(picker->gameObject());
    EXPECT_EQ(Hues(), data->colorData->hues);
    Picker();
    EXPECT_EQ(Hues(), (std::vector<engine::Color>{kGreen, kBlue, kRed, kYellow}));
}

TEST_F(MenuScreensTest, SteppingBackFromTheFirstHueSelectsTheLast) {
    UIPlayerColor* picker = Picker();
    // Index 0 minus one wraps to 3, the last of four hues, and the next step wraps back to 0.
    Press(picker->previousButton);
    EXPECT_EQ(picker->_index, 3);
    EXPECT_EQ(Hues().front(), kYellow);
    Press(picker->nextButton);
    EXPECT_EQ(picker->_index, 0);
    EXPECT_EQ(Hues().front(), kBlue);
}

TEST_F(MenuScreensTest, AStoredHueIndexOutsideTheTableIsTheFirstHue) {
    // 4 is the first index past the four hues. The warning is searched with its number, so one
    // from an earlier round cannot pass for this one.
    for (int stored : {4, -1, 1000000}) {
        engine::PlayerPrefs::SetInt(UIPlayerColor::IndexKey, stored);
        UIPlayerColor* picker = Picker();
        EXPECT_EQ(picker->_index, 0) << stored;
        EXPECT_EQ(Hues().front(), kBlue);
        EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "PlayerColorIndex " + std::to_string(stored)));
        engine::DestroyImmediate(picker->gameObject());
    }
    // With no hues there is nothing to wrap around, so a step must leave the index at 0. The
    // stored index is still 1000000 at this point.
    data->colorData->hues.clear();
    UIPlayerColor* empty = Picker();
    Press(empty->nextButton);
    EXPECT_EQ(empty->_index, 0);
}

TEST_F(MenuScreensTest, TheTrophyCounterCountsTheMatchsTrophiesDownThenFades) {
    engine::RectTransform* rect = AddRect("Trophies", views["EndComplete"]->transform(), {}, {400, 100});
    // Kept off until the text and the group are assigned.
    rect->gameObject()->SetActive(false);
    auto* counter = rect->gameObject()->AddComponent<UICollectedTrophies>();
    counter->textMesh = engine::Ref<engine::Text>(rect->gameObject()->AddComponent<engine::Text>());
    counter->group = engine::Ref<engine::CanvasGroup>(rect->gameObject()->AddComponent<engine::CanvasGroup>());
    rect->gameObject()->SetActive(true);
    UIView::Show("EndComplete");
    engine.StepFrame();
    EXPECT_FLOAT_EQ(counter->group->alpha(), 0);  // a match without trophies

    // Going through another view makes EndComplete appear anew, which is when the counter reads
    // the trophies.
    UIView::Show("Main");
    data->trophies->SetValue(1234);
    UIView::Show("EndComplete");
    engine.StepFrame();
    EXPECT_FLOAT_EQ(counter->group->alpha(), 1);
    EXPECT_EQ(counter->textMesh->text(), "1234");
    // The full number is held for about two seconds, then counts down. By 4.1 seconds it has
    // reached 0 and the group is fading, and by 4.6 the group is invisible.
    engine.StepSeconds(1.9f);
    EXPECT_EQ(counter->textMesh->text(), "1234");
    engine.StepSeconds(1.2f);
    EXPECT_NE(counter->textMesh->text(), "1234");
    engine.StepSeconds(1);
    EXPECT_EQ(counter->textMesh->text(), "0");
    EXPECT_LT(counter->group->alpha(), 1);
    engine.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(counter->group->alpha(), 0);
}

TEST_F(MenuScreensTest, AViewSwitcherBelowItsLevelMinimumOpensTheMainMenuInstead) {
    auto* switcher =
        AddRect("Switcher", views["EndComplete"]->transform(), {}, {1, 1})->gameObject()->AddComponent<UIShowView>();
    switcher->viewName = "Game";
    switcher->levelMinimum = 3;
    data->levelNumber->SetValue(2);
    UIView::Show("EndComplete");
    // The switch comes about one second after the view appears, between 0.9 and 1.1. Level 2 is
    // under the minimum of 3, so Main opens in place of Game.
    engine.StepSeconds(0.9f);
    EXPECT_TRUE(UIView::IsVisible("EndComplete"));
    engine.StepSeconds(0.2f);
    EXPECT_TRUE(UIView::IsVisible("Main"));

    // The minimum is inclusive: level 3 is enough for Game.
    data->levelNumber->SetValue(3);
    UIView::Show("EndComplete");
    engine.StepSeconds(1.1f);
    EXPECT_TRUE(UIView::IsVisible("Game"));
}

}  // namespace
}  // namespace game::testing

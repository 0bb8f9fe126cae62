/*
 * Boots the game to its main menu and plays it through its buttons, mostly with simulated touches
 * on their centres. The fixture's constructor wins the tutorial level if the game starts in it,
 * and each test first asserts that the menu was reached. Matches are ended by calling the manager
 * directly; the tests then compare the visible views with the shared game data. Loads and
 * animations need stepped frames, so waits stand between one tap and the next.
 */
#include "../ContentTestWorld.h"

#include "core/BaseGameManager.h"
#include "core/GameData.h"
#include "ui/views/UIButton.h"
#include "ui/views/UITheme.h"
#include "ui/views/UIView.h"
#include "battle/units/ColorData.h"
#include "ui/meta/UIMatchmaking.h"
#include "ui/meta/UIPlayerColor.h"
#include "ui/meta/UIPopulateLeague.h"
#include "ui/widgets/OverallProgression.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "LadderInView.h"

#include <gtest/gtest.h>

namespace content::testing {
namespace {

using game::UIButton;
using game::UIView;

// The real game booted to its main menu on the reference screen.
class ScreensTest : public ::testing::Test {
protected:
    // Fatal gtest assertions can't be used in a constructor, so the outcome is kept in booted for
    // the tests to assert. Statics are reset before anything registers, and the game data is
    // fetched before the scene loads, because the wait reads it.
    ScreensTest() {
        engine::Screen::SetResolution(1125, 2436);
        ResetFrameworkStatics();
        game::RegisterStartupHooks();
        Register();
        PlayOnSmallMap(engine.dataDir());
        data = game::GameData::Instance();
        engine::SceneManager::LoadScene(BootScenePath());
        booted = engine.StepUntil(
            [this] { return (UIView::IsVisible("Main") || data->IsPlaying()) && !data->isLoadingLevel->value(); }, 600);
        // The first level is the tutorial, played at once: won, its end screen leads to the menu.
        if (booted && data->IsPlaying()) {
            game::BaseGameManager::Instance()->LevelComplete();
            // The end screen needs time to scale in before its button can be hit at its real
            // place.
            engine.StepSeconds(0.4f);
            booted = Tap(UIButton::Action::Next) &&
                     engine.StepUntil([this] { return UIView::IsVisible("Main") && !data->isLoadingLevel->value(); }, 600);
        }
    }
    ~ScreensTest() override { engine::Screen::SetResolution(1080, 1920); }

    // A finger on the centre of the shown button with that action (leading to `view`, when given).
    bool Tap(UIButton::Action action, const char* view = nullptr) {
        // Looks at active buttons and takes the first that matches; with no view given, the action
        // alone decides. True means that a touch was sent, not that the button reacted, so callers
        // check the result themselves.
        for (UIButton* button : engine::FindObjectsOfType<UIButton>(false)) {
            if (button->action != action || (view && button->view != view)) continue;
            // Brings the layout up to date first, as the corners would otherwise be those of an
            // earlier layout.
            engine::Canvas::ForceUpdateCanvases();
            const auto corners = button->GetComponent<engine::RectTransform>()->GetWorldCorners();
            // Corners 0 and 2 are opposite, so their mean is the centre: (100, 200) and (300, 260)
            // give (200, 230).
            const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
            engine.TouchDown(0, centre);
            // Press and release fall in separate frames, so the input sees a finger held down
            // before it is lifted.
            engine.StepFrame();
            engine.TouchUp(0, centre);
            engine.StepFrames(2);
            // The tap may have changed screens and destroyed buttons in this list, so the loop
            // must not go on.
            return true;
        }
        return false;
    }

    // The menu's play button, then the match's start once matchmaking has found the players.
    bool Play() {
        // Each stage runs only if the one before it worked. The view's name is needed because
        // other buttons, such as the colour picker's, have the action None too.
        return Tap(UIButton::Action::None, "Matchmaking") &&
               engine.StepUntil([] { return UIView::IsVisible("Drag"); }, 600) && Tap(UIButton::Action::Play);
    }

    engine::testing::TestEngine engine;
    game::GameData* data = nullptr;
    bool booted = false;
};

TEST_F(ScreensTest, TheButtonsOfTheScreensDriveTheGameFlow) {
    ASSERT_TRUE(booted);
    game::BaseGameManager* manager = game::BaseGameManager::Instance();
    // Taken after the tutorial may have been won, so the later checks are relative: starting from
    // 2, the win gives 3 and the skipped defeat 4.
    const int first = data->levelNumber->value();

    ASSERT_TRUE(Play());
    EXPECT_TRUE(UIView::IsVisible("Game"));
    EXPECT_FALSE(UIView::IsVisible("Main"));
    EXPECT_TRUE(data->IsPlaying());

    manager->LevelComplete();
    engine.StepSeconds(0.4f);  // the end screens scale in
    ASSERT_TRUE(UIView::IsVisible("EndComplete"));
    ASSERT_TRUE(Tap(UIButton::Action::Next));
    EXPECT_TRUE(UIView::IsVisible("Main"));
    EXPECT_EQ(data->levelNumber->value(), first + 1);

    // The menu is already visible while the next level still loads; play has to wait for the load.
    ASSERT_TRUE(engine.StepUntil([this] { return !data->isLoadingLevel->value(); }, 600));
    ASSERT_TRUE(Play());
    manager->LevelFail();
    engine.StepSeconds(0.4f);
    ASSERT_TRUE(UIView::IsVisible("EndFail"));
    // Skipping after a defeat moves the level number on just as a win does.
    ASSERT_TRUE(Tap(UIButton::Action::Skip));
    EXPECT_TRUE(UIView::IsVisible("Main"));
    EXPECT_EQ(data->levelNumber->value(), first + 2);
    // The log covers the whole run, boot included, so one wrong view name anywhere on the way
    // fails here.
    EXPECT_FALSE(engine.log().Contains(engine::LogLevel::Error, "UI view wasn't found"));
    EXPECT_FALSE(engine.log().Contains(engine::LogLevel::Warning, "wasn't found!"));
}

TEST_F(ScreensTest, TheMainMenuShowsTheZoneAndOpensTheColourPickerOnTop) {
    ASSERT_TRUE(booted);
    auto strips = engine::FindObjectsOfType<game::OverallProgression>();
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0]->levels().size(), static_cast<size_t>(data->zoningLevelsCount->value()));
    ASSERT_TRUE(data->UITheme);
    EXPECT_EQ(data->UIGradients.size(), 3u);

    // The colour picker entry: the menu stays under the picker, whose close button hides it.
    for (UIButton* button : engine::FindObjectsOfType<UIButton>(false))
        if (button->view == "ColorPicker") button->Click();
    // Lets the picker finish appearing, so that the tap on its close button lands.
    engine.StepSeconds(0.4f);
    EXPECT_TRUE(UIView::IsVisible("ColorPicker"));
    EXPECT_TRUE(UIView::IsVisible("Main"));
    ASSERT_TRUE(Tap(UIButton::Action::Close));
    EXPECT_FALSE(UIView::IsVisible("ColorPicker"));
    EXPECT_TRUE(UIView::IsVisible("Main"));
}

TEST_F(ScreensTest, TheMatchmakingScreenFindsEveryPlayerThenTheFirstTouchStartsTheMatch) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(Tap(UIButton::Action::None, "Matchmaking"));
    EXPECT_TRUE(UIView::IsVisible("Matchmaking"));
    EXPECT_FALSE(data->IsPlaying());
    auto screens = engine::FindObjectsOfType<game::UIMatchmaking>();
    ASSERT_EQ(screens.size(), 1u);
    const int players = screens[0]->PlayerCount();
    const std::string all = "Players found " + std::to_string(players) + "/" + std::to_string(players);
    // The count starts at 1, not 0: with 6 players the text goes from 1/6 to 6/6.
    EXPECT_EQ(screens[0]->playerFoundText->text(), "Players found 1/" + std::to_string(players));
    // The drag view marks the end of the search, so the full count is read after it appears.
    ASSERT_TRUE(engine.StepUntil([] { return UIView::IsVisible("Drag"); }, 600));
    EXPECT_EQ(screens[0]->playerFoundText->text(), all);
    ASSERT_TRUE(Tap(UIButton::Action::Play));
    EXPECT_TRUE(UIView::IsVisible("Game"));
    EXPECT_TRUE(data->IsPlaying());
}

TEST_F(ScreensTest, TheColourPickersButtonsGiveThePlayerTheNextHueAndTheLevelTakesItAtMatchmaking) {
    ASSERT_TRUE(booted);
    // A copy, so the checks below compare with the order from before the tap.
    const std::vector<engine::Color> authored = data->colorData->hues;
    // The checks read index 1, so two hues are the least that will do.
    ASSERT_GE(authored.size(), 2u);
    ASSERT_TRUE(Tap(UIButton::Action::None, "ColorPicker"));
    engine.StepSeconds(0.4f);
    engine::GameObject* next = nullptr;
    // Found by object name, which Tap can't search for, so the touch is sent by hand below.
    for (UIButton* button : engine::FindObjectsOfType<UIButton>(false))
        if (button->gameObject()->name == "Next Colour") next = button->gameObject();
    ASSERT_NE(next, nullptr);
    engine::Canvas::ForceUpdateCanvases();
    const auto corners = next->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine.TouchDown(0, centre);
    engine.StepFrame();
    engine.TouchUp(0, centre);
    engine.StepFrame();
    // The chosen hue and the first one change places: A, B becomes B, A. The old first hue stays
    // in the list, so no hue is used twice among these two.
    EXPECT_EQ(data->colorData->runtimeHues().front(), authored[1]);
    EXPECT_EQ(data->colorData->runtimeHues()[1], authored[0]);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::UIPlayerColor::IndexKey), 1);
    EXPECT_TRUE(data->gameInstance->hasChangedPlayerColor);

    ASSERT_TRUE(Tap(UIButton::Action::Close));
    ASSERT_TRUE(Tap(UIButton::Action::None, "Matchmaking"));
    // Opening matchmaking uses up the change: the flag is cleared and the level loads again to
    // take the new hue.
    EXPECT_FALSE(data->gameInstance->hasChangedPlayerColor);
    EXPECT_TRUE(data->isLoadingLevel->value());
    ASSERT_TRUE(engine.StepUntil([this] { return !data->isLoadingLevel->value(); }, 600));
    EXPECT_TRUE(engine.StepUntil([] { return UIView::IsVisible("Drag"); }, 600));
    ASSERT_TRUE(Tap(UIButton::Action::Play));
    EXPECT_TRUE(data->IsPlaying());
}

TEST_F(ScreensTest, TheVictoryScreenBanksTheMatchsTrophiesIntoTheLeagueLadder) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(Play());
    // Read before the win, since completing the level is what moves the trophies into the crowns.
    const int crowns = data->crowns->value();
    data->trophies->SetValue(5);
    game::BaseGameManager::Instance()->LevelComplete();
    engine.StepSeconds(0.4f);
    ASSERT_TRUE(UIView::IsVisible("EndComplete"));
    auto ladders = engine::FindObjectsOfType<game::UIPopulateLeague>();
    ASSERT_EQ(ladders.size(), 1u);
    // One row for each of the ladder's other players plus one more: a count of 9 gives 10 rows.
    EXPECT_EQ(ladders[0]->rows().size(), static_cast<size_t>(ladders[0]->playerCount + 1));
    EXPECT_EQ(data->crowns->value(), crowns + 5);
    // Zero shows that the trophies were moved, not copied, so the next match can't bank them
    // again.
    EXPECT_EQ(data->trophies->value(), 0);
    // The continue button waits for the row's climb (the ladder's own tests time it).
    EXPECT_FALSE(ladders[0]->tapToContinue->activeSelf());
}

// Whatever its rank, the player finds its own row on the ladder, with or without trophies won.
TEST_F(ScreensTest, TheVictoryLadderShowsThePlayersOwnRow) {
    // A small phone: the canvas is scaled well below 1.
    engine::Screen::SetResolution(540, 1170);
    ASSERT_TRUE(booted);
    ASSERT_TRUE(Play());
    // No trophies won is the case tested here; the test above covers a win with 5.
    data->trophies->SetValue(0);
    game::BaseGameManager::Instance()->LevelComplete();
    // Much longer than the 0.4 seconds used elsewhere, so the row is judged after the ladder has
    // had time to move.
    engine.StepSeconds(6);
    ASSERT_TRUE(UIView::IsVisible("EndComplete"));
    EXPECT_TRUE(OwnLadderRowInView());
}

}  // namespace
}  // namespace content::testing

/*
 * Drives the whole league screen, from the stored table of opponents to the animated header, with
 * stepped frames and taps. The fixture builds the screen inactive and Show turns it on; the ladder
 * then loads the table from PlayerPrefs or makes a new one, banks the trophies as crowns, places
 * the player among the opponents and moves the rows. Topping the table raises the league index
 * after a delay, and the header plays the level up. Tests therefore set crowns, trophies and the
 * stored table before Show, then step time to look at the stages in between.
 */
#include "../UITestWorld.h"

#include "ui/meta/LeaguePlayerData.h"
#include "ui/meta/UILeagueHeader.h"
#include "ui/meta/UIPopulateLeague.h"
#include "ui/meta/UIRank.h"
#include "ui/meta/UsernamesAndFlags.h"
#include "ui/widgets/UIScrollList.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using RankState = UIRank::RankState;

// The ladder screen: the header of three leagues (child 0), the scroll view whose viewport
// holds the list's content (child 1) and the continue button; rows come from a template.
class LeagueLadderTest : public UITestWorld {
protected:
    LeagueLadderTest() {
        // The prefs are static and not owned by the fixture, so they are closed before and after
        // every test.
        engine::PlayerPrefs::Close();
        // A fixed seed makes whatever is drawn at random the same on every run.
        engine::Random::InitState(11);
        data->crowns = Var<TavikInt>("crowns", 0);
        data->trophies = Var<TavikInt>("trophies", 0);
        data->leagueIndex = Var<TavikInt>("leagueIndex", 0);
        data->playerName = Var<TavikString>("playerName", std::string("Me"));
        auto names = std::make_unique<UsernamesAndFlags>("UsernamesAndFlags");
        for (int i = 0; i < 30; ++i) names->userNames.push_back("Bot " + std::to_string(i));
        data->usernamesAndFlags = engine::Ref<UsernamesAndFlags>(engine::AssetRegistry::Add(std::move(names)));

        screen = AddRect("League", canvasObject->transform(), {}, {1125, 2436})->gameObject();
        // Off while the parts are wired up: the ladder gets its fields after AddComponent, and
        // they have to be complete before Show enables it.
        screen->SetActive(false);
        BuildHeader();
        BuildList();
        tapToContinue = PushButtonLike("Continue", screen->transform(), {0, -1000});
        rowTemplate = RowTemplate();

        ladder = screen->AddComponent<UIPopulateLeague>();
        ladder->header = engine::Ref<UILeagueHeader>(header);
        ladder->content = engine::Ref<engine::RectTransform>(content);
        ladder->rowTemplate = engine::Ref<engine::GameObject>(rowTemplate);
        ladder->tapToContinue = engine::Ref<engine::GameObject>(tapToContinue);
        // Required scores by league index. Create spreads the opponents' maximum scores over the
        // requirement of the league it is asked for.
        ladder->scoreRequired.AddKey(0, 100);
        ladder->scoreRequired.AddKey(1, 1000);
        ladder->scoreRequired.AddKey(2, 10000);
        // An opponent's country is the name of a flag sprite, so with this single flag every
        // created opponent has "fr".
        auto flag = std::make_shared<engine::Sprite>();
        flag->name = "fr";
        ladder->flags = {flag};
    }
    ~LeagueLadderTest() override { engine::PlayerPrefs::Close(); }

    void BuildHeader() {
        engine::RectTransform* bar = AddRect("Header", screen->transform(), {0, 900}, {1000, 400});
        header = bar->gameObject()->AddComponent<UILeagueHeader>();
        engine::RectTransform* icons = AddRect("Icons", bar->transform(), {}, {1000, 400});
        // This local hides the fixture's scroll member, which BuildList sets to the ladder's own
        // scroll view.
        auto* scroll = icons->gameObject()->AddComponent<engine::ScrollRect>();
        // The header moves its icons itself.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        // Holds three icons of 256 side by side: 3 * 256 = 768.
        engine::RectTransform* iconsContent = AddRect("Icons Content", icons->transform(), {}, {768, 400});
        scroll->content = engine::Ref<engine::RectTransform>(iconsContent);
        header->iconsScrollRect = engine::Ref<engine::ScrollRect>(scroll);
        for (int i = 0; i < 3; ++i) {
            engine::RectTransform* icon = AddRect("League " + std::to_string(i), iconsContent->transform(),
                                                  {256.0f * static_cast<float>(i), 0}, {256, 256});
            auto* rank = icon->gameObject()->AddComponent<UIRank>();
            rank->rectTransform = engine::Ref<engine::RectTransform>(icon);
            rank->image = engine::Ref<engine::Image>(icon->gameObject()->AddComponent<engine::Image>());
            rank->shiny = engine::Ref<engine::UIShineEffect>(icon->gameObject()->AddComponent<engine::UIShineEffect>());
            header->leaguesData.push_back({engine::Ref<UIRank>(rank), nullptr, "League", 0, 0, 1});
        }
        // Neither full-screen image is a raycast target; otherwise they could take taps meant for
        // the buttons they overlap.
        engine::RectTransform* dim = AddRect("Level Up", screen->transform(), {0, 200}, {1125, 2436});
        header->levelUp = engine::Ref<engine::Image>(dim->gameObject()->AddComponent<engine::Image>());
        header->levelUp->raycastTarget = false;
        header->levelUp->set_color({0, 0, 0, 0});
        engine::RectTransform* flash = AddRect("Flash", screen->transform(), {}, {1125, 2436});
        header->levelUpFlash = engine::Ref<engine::Image>(flash->gameObject()->AddComponent<engine::Image>());
        header->levelUpFlash->raycastTarget = false;
        engine::GameObject* close = PushButtonLike("Close Level Up", screen->transform(), {0, -600});
        // Hidden until the level up is ready to be closed; the tests read its active state as the
        // sign that the header waits for a tap.
        close->SetActive(false);
        header->levelUpClickable = engine::Ref<engine::Button>(close->GetComponent<engine::Button>());
    }

    void BuildList() {
        engine::RectTransform* view = AddRect("Ladder", screen->transform(), {}, {1000, 1200});
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        engine::RectTransform* viewport = AddRect("Viewport", view->transform(), {}, {1000, 1200});
        content = AddRect("Content", viewport->transform(), {}, {1000, 0});
        // Anchored and pivoted at the top, the content keeps its upper edge in place and grows
        // downwards as the fitter follows the height of its rows.
        content->set_anchorMin({0, 1});
        content->set_anchorMax({1, 1});
        content->set_pivot({0.5f, 1});
        content->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        // The layout takes each row's height from its LayoutElement instead of stretching the rows
        // over the free space.
        layout->set_childForceExpandHeight(false);
        layout->set_childControlHeight(true);
        content->gameObject()->AddComponent<engine::ContentSizeFitter>()->set_verticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll->content = engine::Ref<engine::RectTransform>(content);
        list = view->gameObject()->AddComponent<UIScrollList>();
        list->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
        list->content = engine::Ref<engine::RectTransform>(content);
        list->topAnchor = engine::Ref<engine::RectTransform>(AddRect("Top", view->transform(), {0, 500}, {10, 10}));
        list->bottomAnchor =
            engine::Ref<engine::RectTransform>(AddRect("Bottom", view->transform(), {0, -500}, {10, 10}));
    }

    // Returns the object rather than the Button, which callers fetch with GetComponent. The
    // listener copies the name because the reference parameter is gone by the time a tap arrives.
    engine::GameObject* PushButtonLike(const std::string& name, engine::Transform* parent, engine::Vector2 position) {
        engine::RectTransform* rect = AddRect(name, parent, position, {400, 150});
        rect->gameObject()->AddComponent<engine::Image>();
        auto* button = rect->gameObject()->AddComponent<engine::Button>();
        button->onClick.AddListener([this, name] { clicked.push_back(name); });
        return rect->gameObject();
    }

    // Has no parent and is inactive, so the template itself stays off the canvas. Its preferred
    // height of 100 is what the content's layout group works with.
    engine::GameObject* RowTemplate() {
        engine::RectTransform* row = AddRect("Row", nullptr, {}, {1000, 100});
        row->gameObject()->SetActive(false);
        row->gameObject()->AddComponent<engine::LayoutElement>()->set_preferredHeight(100);
        auto* element = row->gameObject()->AddComponent<UIScrollElement>();
        element->rectTransform = engine::Ref<engine::RectTransform>(row);
        auto label = [&](const std::string& name, float x) {
            return engine::Ref<engine::Text>(
                AddRect(name, row->transform(), {x, 0}, {200, 100})->gameObject()->AddComponent<engine::Text>());
        };
        element->rank = label("Rank", -400);
        element->name = label("Name", 0);
        element->score = label("Score", 400);
        return row->gameObject();
    }

    // Opponents whose scores stay put whatever the player's progress.
    static void StoreFixedTable(const std::vector<int>& scores) {
        // Equal minimum and maximum leave nothing to interpolate: a rival stored with 20 has 20 at
        // any number of crowns. Rivals are named by their position in the list, counted from 0.
        std::vector<LeaguePlayerData> table;
        for (size_t i = 0; i < scores.size(); ++i)
            table.push_back({"Rival " + std::to_string(i), "fr", scores[i], scores[i], 0, 10});
        LeagueTable::Save(table);
    }

    // Steps two frames after enabling the screen, so that checks see the built rows and not the
    // state right after SetActive.
    void Show() {
        screen->SetActive(true);
        engine.StepFrames(2);
    }

    // Points into the ladder's rows, so the result holds only until they are built again. Null
    // when no row is focused.
    const UIPopulateLeague::Row* PlayerRow() const {
        for (const auto& row : ladder->rows())
            if (row.focused) return &row;
        return nullptr;
    }

    // Reads the text on screen, not the row's rank, which counts from 0 and for the player already
    // holds the new place while the rows still move. A row that is missing or has no visual gives
    // "?", so a comparison fails without dereferencing null.
    std::string VisibleRank(const std::string& name) const {
        for (const auto& row : ladder->rows())
            if (row.name == name && row.element && row.element->visual) return row.element->visual->rank->text();
        return "?";
    }

    // The league must be an index the header has, 0 to 2 here; nothing checks it.
    RankState State(int league) const { return header->leaguesData[static_cast<size_t>(league)].sceneRank->state; }

    engine::GameObject* screen = nullptr;
    UILeagueHeader* header = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    UIScrollList* list = nullptr;
    engine::GameObject* tapToContinue = nullptr;
    engine::GameObject* rowTemplate = nullptr;
    UIPopulateLeague* ladder = nullptr;
    std::vector<std::string> clicked;
    // Members are constructed before the constructor's body runs, so messages logged during the
    // set-up are captured too.
    engine::LogCapture log;
};

TEST_F(LeagueLadderTest, ATableForNoCrownsSpreadsTheOpponentsOverTheLeaguesRequirement) {
    // League 0 requires 100, and the maximum of opponent i fits 1 + int(99 * i / 19): 1 for the
    // first and 1 + 93 = 94 for the last, i = 18.
    const std::vector<LeaguePlayerData> table = ladder->Create(0);
    ASSERT_EQ(table.size(), 19u);
    EXPECT_EQ(table[0].scoreMax, 1);
    EXPECT_EQ(table[0].scoreMin, 1);
    EXPECT_EQ(table[18].scoreMax, 94);
    for (const LeaguePlayerData& opponent : table) {
        EXPECT_GE(opponent.scoreMin, 1);
        // A minimum lies below its maximum except at the floor of 1, where the two may be equal.
        EXPECT_TRUE(opponent.scoreMin < opponent.scoreMax || opponent.scoreMin == 1);
        EXPECT_EQ(opponent.playerScoreFrom, 0);
        EXPECT_GE(opponent.playerScoreTo, 1);
        EXPECT_LE(opponent.playerScoreTo, 100);
        EXPECT_EQ(opponent.country, "fr");
        EXPECT_FALSE(opponent.name.empty());
    }
    // Create also stores the table it returns, so loading gives the same opponents.
    EXPECT_EQ(LeagueTable::Load(), table);
}

TEST_F(LeagueLadderTest, WithoutTrophiesTheTableShowsAtOnceWithNothingBanked) {
    // 15 falls between 20 and 10, which is index 2 and a shown rank of 3. With no trophies to bank
    // no row has to move, so the continue button is there at once.
    StoreFixedTable({30, 20, 10});
    data->crowns->SetValue(15);
    Show();
    ASSERT_EQ(ladder->rows().size(), 4u);
    EXPECT_EQ(PlayerRow()->rank, 2);  // its place, counted from 0
    EXPECT_EQ(VisibleRank("Me"), "3");
    EXPECT_TRUE(tapToContinue->activeSelf());
    EXPECT_EQ(TavikInt::ValueOf(data->crowns), 15);
    EXPECT_EQ(content->transform()->childCount(), 4);
    // The order of the children is the order of the ladder, so child 2 is the player.
    EXPECT_EQ(content->transform()->GetChild(2)->GetComponent<UIScrollElement>()->name->text(), "Me");
}

TEST_F(LeagueLadderTest, TrophiesAreBankedAndTheOvertakenRowsMoveDown) {
    // 15 crowns put the player fourth; 10 trophies make it 25, above 20 and 18 but below 30.
    // Rivals 1 and 2 each drop one place, while Rivals 0 and 3 keep theirs.
    StoreFixedTable({30, 20, 18, 10});
    data->crowns->SetValue(15);
    data->trophies->SetValue(10);
    Show();
    // Banking happens on showing, ahead of the animation, so the saved numbers don't depend on how
    // long the screen stays open.
    EXPECT_EQ(TavikInt::ValueOf(data->crowns), 25);
    EXPECT_EQ(TavikInt::ValueOf(data->trophies), 0);
    EXPECT_EQ(PlayerRow()->rank, 1);  // its new place, counted from 0
    EXPECT_FALSE(tapToContinue->activeSelf());
    // The move ends about 3 seconds after showing: at 2.9 the old rank still stands and the button
    // is hidden, at 3.1 both have changed.
    engine.StepSeconds(2.9f);
    EXPECT_FALSE(tapToContinue->activeSelf());
    EXPECT_EQ(VisibleRank("Rival 1"), "2");
    engine.StepSeconds(0.2f);
    EXPECT_TRUE(tapToContinue->activeSelf());
    EXPECT_EQ(VisibleRank("Rival 0"), "1");
    EXPECT_EQ(VisibleRank("Rival 1"), "3");
    EXPECT_EQ(VisibleRank("Rival 2"), "4");
    EXPECT_EQ(VisibleRank("Rival 3"), "5");
    engine.StepSeconds(3);
    EXPECT_EQ(TavikInt::ValueOf(data->leagueIndex), 0);
}

TEST_F(LeagueLadderTest, EqualToTheTopOpponentStaysSecondAndOneCrownMoreTopsTheLeague) {
    // 20 + 10 = 30 ties with the top rival. A tie goes to the rival, so the player gets index 1,
    // the league stays and the stored table is not replaced.
    StoreFixedTable({30, 20});
    data->crowns->SetValue(20);
    data->trophies->SetValue(10);
    const std::string stored = engine::PlayerPrefs::GetString(LeagueTable::Key);
    Show();
    EXPECT_EQ(PlayerRow()->rank, 1);
    engine.StepSeconds(5);
    EXPECT_EQ(TavikInt::ValueOf(data->leagueIndex), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString(LeagueTable::Key), stored);

    screen->SetActive(false);
    // One more trophy gives 31 against the same table, just ahead of its 30.
    data->trophies->SetValue(1);
    Show();
    EXPECT_EQ(PlayerRow()->rank, 0);
    // The next table is stored at once, made for the league the player moves up to.
    const auto next = LeagueTable::Load();
    ASSERT_TRUE(next);
    ASSERT_EQ(next->size(), 19u);
    // The new table starts from the player's 31 crowns and uses league 1's requirement of 1000:
    // the last maximum is 31 + 1 + int(999 * 18 / 19) = 32 + 946 = 978.
    EXPECT_EQ(next->front().playerScoreFrom, 31);
    EXPECT_EQ(next->back().scoreMax, 31 + 1 + static_cast<int>(999.0 * 18 / 19));
    // Unlike the table, the league index rises only about 4 seconds after showing, between 3.9 and
    // 4.1.
    engine.StepSeconds(3.9f);
    EXPECT_EQ(TavikInt::ValueOf(data->leagueIndex), 0);
    engine.StepSeconds(0.2f);
    EXPECT_EQ(TavikInt::ValueOf(data->leagueIndex), 1);
    EXPECT_EQ(State(0), RankState::Visible);
    // League 1's own icon is hidden while its grown copy sits under levelUp; otherwise the icon
    // would be seen twice.
    EXPECT_EQ(State(1), RankState::Hide);
    EXPECT_EQ(State(2), RankState::Dark);

    // The grown copy waits for a tap, then lands on the new league's icon.
    engine::Button* close = header->levelUpClickable.Get();
    engine.StepSeconds(0.6f);
    ASSERT_TRUE(close->gameObject()->activeSelf());
    EXPECT_EQ(header->levelUp->transform()->childCount(), 1);
    Tap(Centre(close->GetComponent<engine::RectTransform>()));
    EXPECT_FALSE(close->gameObject()->activeSelf());
    engine.StepSeconds(0.6f);
    // Once the copy has landed it is removed, the real icon takes over as Shiny, and the icons are
    // scrolled to league 1's offset.
    EXPECT_EQ(State(1), RankState::Shiny);
    EXPECT_EQ(header->levelUp->transform()->childCount(), 0);
    EXPECT_NEAR(header->iconsScrollRect->content->anchoredPosition().x, header->Offset(1), 0.01f);
}

TEST_F(LeagueLadderTest, TheLeagueUpIsNotLostWhenTheScreenGoesAwayBeforeIt) {
    StoreFixedTable({30, 20});
    // 25 + 10 = 35 beats 30, so a level up is pending. The screen goes off after one second, long
    // before the 4 it would take.
    data->crowns->SetValue(25);
    data->trophies->SetValue(10);
    Show();
    ASSERT_EQ(PlayerRow()->rank, 0);
    ASSERT_TRUE(ladder->levelUpPending());
    engine.StepSeconds(1);
    screen->SetActive(false);
    // Disabling the screen carries out the pending level up at once and without its animation:
    // league 1 goes straight to Shiny.
    EXPECT_EQ(TavikInt::ValueOf(data->leagueIndex), 1);
    EXPECT_EQ(State(0), RankState::Visible);
    EXPECT_EQ(State(1), RankState::Shiny);
    // The old rows are counted only after a frame, by which time they have left the content.
    engine.StepFrame();
    EXPECT_EQ(content->transform()->childCount(), 0);

    // Shown again: the new league's table, built again from scratch, banks nothing more.
    Show();
    // The 19 opponents of the new table and the player.
    EXPECT_EQ(ladder->rows().size(), 20u);
    EXPECT_EQ(content->transform()->childCount(), 20);
    EXPECT_TRUE(tapToContinue->activeSelf());
    engine.StepSeconds(5);
    EXPECT_EQ(TavikInt::ValueOf(data->leagueIndex), 1);
    EXPECT_EQ(TavikInt::ValueOf(data->crowns), 35);
}

TEST_F(LeagueLadderTest, ShownTwiceInOneFrameTheLadderBuildsItsRowsAndBanksOnce) {
    StoreFixedTable({30, 20, 10});
    data->crowns->SetValue(5);
    data->trophies->SetValue(10);
    // The first activation banks the 10 trophies, so the second must find none to add, and its
    // rows must not pile up on the first ones. Three rivals and the player make 4 rows, and 5 + 10
    // = 15 crowns.
    screen->SetActive(true);
    screen->SetActive(false);
    screen->SetActive(true);
    engine.StepFrames(2);
    EXPECT_EQ(content->transform()->childCount(), 4);
    ASSERT_EQ(list->replicate.size(), 4u);
    EXPECT_EQ(scroll->content->transform()->childCount(), 4);
    EXPECT_EQ(TavikInt::ValueOf(data->crowns), 15);
}

TEST_F(LeagueLadderTest, AStoredLeagueIndexOutsideTheLeaguesShowsTheNearestAndRisesNoFurther) {
    StoreFixedTable({5});
    // Three leagues have the indices 0 to 2, so 7 is shown as 2. The player's 10 beats the only
    // rival's 5, yet there is no league above, so nothing rises and the stored 7 is left as it is.
    data->leagueIndex->SetValue(7);
    data->crowns->SetValue(10);
    Show();
    EXPECT_EQ(State(2), RankState::Shiny);
    EXPECT_EQ(State(0), RankState::Visible);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "League index 7 is outside the 3 leagues"));
    engine.StepSeconds(5);
    EXPECT_EQ(TavikInt::ValueOf(data->leagueIndex), 7);
    EXPECT_FALSE(header->levelUpClickable->gameObject()->activeSelf());
}

TEST_F(LeagueLadderTest, AnUnreadableStoredTableIsReplacedByANewOne) {
    // Valid JSON, but the record has only a name, and an incomplete record makes the whole table
    // unreadable. The ladder then goes on as if none were stored: 19 new opponents and the player
    // make 20 rows.
    engine::PlayerPrefs::SetString(LeagueTable::Key, R"([{"name":"A"}])");
    Show();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "league table could not be read"));
    EXPECT_EQ(ladder->rows().size(), 20u);
    const auto stored = LeagueTable::Load();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), 19u);
}

TEST_F(LeagueLadderTest, NoFlagsGiveOpponentsWithoutACountry) {
    // Without sprites there is no name to take a country from. Create still has to return a full
    // table, with empty countries and a warning.
    ladder->flags.clear();
    const auto table = ladder->Create(0);
    ASSERT_FALSE(table.empty());
    for (const auto& opponent : table) EXPECT_EQ(opponent.country, "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no flags"));
}

}  // namespace
}  // namespace game::testing

/*
 * Drives the static view calls by name and checks which screens end up active, listed, animated
 * and remembered. The fixture builds four views, registers them and stops the game clock, so the
 * timing tests also prove that transitions run on real time. A test shows or hides a view, steps
 * the engine by the time the transition needs, then reads the result from the view objects, the
 * history or the shared data. The active list and the last view name live in that shared data,
 * while the history is static in the view class.
 */
#include "../UITestWorld.h"

#include "ui/views/UIView.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// Counts how often its object is switched on.
class EnableCounter : public engine::Behaviour {
public:
    int count = 0;
    void OnEnabled() override { ++count; }
};

class UIViewTest : public UITestWorld {
protected:
    UIViewTest() {
        // All four views exist before the registry is built, so that each can be found by name and
        // begins hidden.
        for (const char* name : {"Main", "Game", "EndComplete", "Popup"}) views[name] = AddView(name);
        UIView::SetUIViews();
        // Bound after registration, so the count starts from zero with the first call a test
        // makes.
        data->onMenuChange->BindListener(TavikAction::Static([this] { ++menuChanges; }));
        // Screen animations run in real time: a stopped game must not hold them.
        engine::Time::set_timeScale(0);
    }
    // The time scale is global to the process: left at 0 it would freeze scaled time in the tests
    // that run next.
    ~UIViewTest() override { engine::Time::set_timeScale(1); }

    bool Active(const std::string& name) { return views[name]->gameObject()->activeSelf(); }
    float Alpha(const std::string& name) { return views[name]->GetComponent<engine::CanvasGroup>()->alpha(); }
    // Copies the history, oldest entry first, into a vector that can be compared with a literal
    // list.
    std::vector<std::string> History() {
        return std::vector<std::string>(UIView::PreviousUIView.begin(), UIView::PreviousUIView.end());
    }

    // Plain pointers to components owned by their game objects. An entry dangles once its object
    // is destroyed, as happens to Popup in the last test.
    std::map<std::string, UIView*> views;
    int menuChanges = 0;
};

TEST_F(UIViewTest, EveryViewStartsHiddenAndShowingOneHidesTheOthers) {
    for (auto& [name, view] : views) EXPECT_FALSE(view->gameObject()->activeSelf()) << name;
    UIView::Show("Main");
    EXPECT_TRUE(UIView::IsVisible("Main"));
    EXPECT_EQ(data->onViewChange->value(), "Main");
    UIView::Show("Game");
    EXPECT_FALSE(Active("Main"));
    EXPECT_TRUE(UIView::IsVisible("Game"));
    EXPECT_EQ(data->ActivesUIViews, (std::vector<std::string>{"Game"}));
    EXPECT_EQ(data->onViewChange->value(), "Game");
    // Main left (""), then Game came: two changes for the second show, one for the first.
    EXPECT_EQ(menuChanges, 3);

    // An unknown name is logged as an error and changes nothing: Game must still be up afterwards.
    UIView::Show("Nowhere");
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "\"Nowhere\" UI view wasn't found."));
    EXPECT_TRUE(UIView::IsVisible("Game"));
}

TEST_F(UIViewTest, BackShowsThePreviousDistinctViewAndKeepsTheHistoryShort) {
    // With an empty history Back must neither log an error nor enter the word "Back" as a view.
    UIView::Show("Back");  // nothing to go back to
    UIView::Show("Main");
    // Main is the sole entry, so there is no earlier view and Main has to stay in the history.
    UIView::Show("Back");
    EXPECT_EQ(History(), (std::vector<std::string>{"Main"}));
    EXPECT_EQ(engine.log().Count(engine::LogLevel::Error), 0);

    UIView::Show("Game");
    // The repeated show adds no second entry. Without that rule a later Back could land on the
    // view it was leaving.
    UIView::Show("Game");
    UIView::Show("EndComplete");
    EXPECT_EQ(History(), (std::vector<std::string>{"Main", "Game", "EndComplete"}));
    // Back drops EndComplete from the end and shows Game, whose entry is reused and not added
    // again.
    UIView::Back();
    EXPECT_TRUE(UIView::IsVisible("Game"));
    EXPECT_EQ(History(), (std::vector<std::string>{"Main", "Game"}));

    // A game left running shows views without end: the history keeps only what Back needs.
    for (int i = 0; i < 5000; ++i) {
        // Odd steps show Game and even ones EndComplete, so the last step, 4999, shows Game. As
        // 4999 is not a multiple of 7, Game is not hidden after it, and the Back below has a known
        // view to return to.
        UIView::Show(i % 2 ? "Game" : "EndComplete");
        if (i % 7 == 0) UIView::Hide("Game");
    }
    EXPECT_EQ(UIView::PreviousUIView.size(), UIView::kHistoryCapacity);
    // The active list is bounded too: repeated shows and hides must not pile up duplicate names.
    EXPECT_LE(data->ActivesUIViews.size(), views.size());
    UIView::Show("Main");
    UIView::Back();
    EXPECT_TRUE(UIView::IsVisible("Game"));
    EXPECT_FALSE(Active("Main"));
}

// One animation kind with the alpha and scale expected right after Show, before any frame has run.
// A fade starts at alpha 0 and full scale, a scale animation at alpha 1 and scale 0.
struct TransitionCase {
    const char* name;
    UIView::AnimationType animation;
    float startAlpha;
    float startScale;
};

class UIViewTransitionTest : public UIViewTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(UIViewTransitionTest, ShowAndHideRunInRealTimeWhileTheGameIsStopped) {
    const TransitionCase& c = GetParam();
    UIView* popup = views["Popup"];
    popup->showAnimation = popup->hideAnimation = c.animation;
    auto* receiver = popup->GetComponent<engine::GraphicRaycaster>();

    UIView::Show("Popup");
    EXPECT_TRUE(UIView::IsVisible("Popup"));  // listed from the start of its animation
    // The raycaster stays off while the popup moves, so a half-shown popup takes no touches. It
    // comes back when the animation ends.
    EXPECT_FALSE(receiver->enabled());
    EXPECT_FLOAT_EQ(Alpha("Popup"), c.startAlpha);
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, c.startScale);
    engine.StepSeconds(0.1f);
    if (c.animation == UIView::AnimationType::Fade) {
        EXPECT_GT(Alpha("Popup"), 0.2f);
    }
    // Together with the first step this makes 0.32 s, by which time the show must have finished
    // exactly at alpha 1 and scale 1.
    engine.StepSeconds(0.22f);
    EXPECT_TRUE(receiver->enabled());
    EXPECT_FLOAT_EQ(Alpha("Popup"), 1);
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1);

    UIView::Hide("Popup");
    // Hiding takes the view off the active list at once, although its object lives on until the
    // animation ends. The willBeHidden flag marks that stretch.
    EXPECT_FALSE(UIView::IsVisible("Popup"));
    EXPECT_TRUE(popup->willBeHidden());
    EXPECT_FALSE(receiver->enabled());
    EXPECT_TRUE(Active("Popup"));  // hidden only at the end of its animation
    engine.StepSeconds(0.32f);
    EXPECT_FALSE(Active("Popup"));
    EXPECT_FALSE(popup->willBeHidden());
}

INSTANTIATE_TEST_SUITE_P(Animations, UIViewTransitionTest,
                         ::testing::Values(TransitionCase{"Fade", UIView::AnimationType::Fade, 0, 1},
                                           TransitionCase{"Scale", UIView::AnimationType::Scale, 1, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(UIViewTest, OverlaysStayOnTopAndDoNotRestartWhatTheyCover) {
    UIView* popup = views["Popup"];
    popup->overlay = true;
    popup->hideManually = true;
    popup->onShowHideUIViews = {"EndComplete"};
    // Added while Game is still inactive, so the count stays 0 until the first show and each later
    // restart adds one.
    auto* gameEnables = views["Game"]->gameObject()->AddComponent<EnableCounter>();
    views["Game"]->onShowShowUIViews = {"EndComplete"};
    UIView::Show("Game");
    UIView::Show("Game");
    EXPECT_EQ(gameEnables->count, 2);  // shown again after a plain transition: restarted
    EXPECT_TRUE(UIView::IsVisible("EndComplete"));

    UIView::Show("Popup");
    EXPECT_TRUE(UIView::IsVisible("Game"));
    // The popup's own list removes EndComplete, while Game stays because an overlay does not hide
    // what it covers.
    EXPECT_FALSE(Active("EndComplete"));
    UIView::Show("Game");
    EXPECT_EQ(gameEnables->count, 2);  // the last transition was an overlay's
    EXPECT_TRUE(UIView::IsVisible("Popup"));
}

TEST_F(UIViewTest, ShowDelayCountsTwiceAndAHideDuringItCancelsTheShow) {
    UIView* game = views["Game"];
    game->showDelay = 0.2f;
    UIView::Show("Main");
    UIView::Show("Game");
    EXPECT_TRUE(Active("Main"));
    // The first 0.2 s delay has passed: Main is gone and Game's object is active but not yet
    // listed. The second delay ends at 0.4 s, inside the next step.
    engine.StepSeconds(0.21f);
    EXPECT_FALSE(Active("Main"));  // the others hide after one delay
    EXPECT_TRUE(Active("Game"));
    EXPECT_FALSE(UIView::IsVisible("Game"));  // it animates after the second
    engine.StepSeconds(0.2f);
    EXPECT_TRUE(UIView::IsVisible("Game"));

    UIView::Show("Main");
    game->showDelay = 0.5f;
    UIView::Show("Game");
    UIView::Hide("Game");
    // Two delays of 0.5 s end after 1 s, so a show that had survived the Hide would have appeared
    // by now.
    engine.StepSeconds(1.2f);
    EXPECT_TRUE(UIView::IsVisible("Main"));
    EXPECT_FALSE(Active("Game"));
}

TEST_F(UIViewTest, HideListsApplyAndAutoHideEndsAShowing) {
    views["Main"]->onHideShowUIViews = {"Popup"};
    views["Main"]->onHideHideUIViews = {"EndComplete"};
    UIView::Show("EndComplete");
    // Keeps EndComplete up when Main is shown. Otherwise it would already be gone, and its absence
    // later would say nothing about Main's hide list.
    views["EndComplete"]->hideSelf = false;
    views["Main"]->hideSelf = false;
    UIView::Show("Main");
    // Main stays (no hideSelf), yet its lists apply: Popup comes, EndComplete goes.
    UIView::Show("Game");
    EXPECT_TRUE(UIView::IsVisible("Main"));
    EXPECT_TRUE(UIView::IsVisible("Popup"));
    EXPECT_FALSE(Active("EndComplete"));

    UIView* popup = views["Popup"];
    popup->hasDuration = true;
    popup->duration = 1;
    // Popup is already up, so it is shown again with the duration set. It must last through 0.9 s
    // and be gone by 1.1 s.
    UIView::Show("Popup");
    engine.StepSeconds(0.9f);
    EXPECT_TRUE(UIView::IsVisible("Popup"));
    engine.StepSeconds(0.2f);
    EXPECT_FALSE(UIView::IsVisible("Popup"));
}

TEST_F(UIViewTest, AViewDestroyedDuringItsTransitionEndsItAndResetsTheRegistry) {
    views["Popup"]->showAnimation = UIView::AnimationType::Fade;
    UIView::Show("Popup");
    engine::Destroy(views["Popup"]->gameObject());
    // Long enough for the whole fade, so anything left of the transition would run against the
    // destroyed popup here.
    engine.StepSeconds(0.5f);
    EXPECT_TRUE(UIView::PreviousUIView.empty());
    EXPECT_EQ(data->onViewChange->value(), "");
    EXPECT_TRUE(data->ActivesUIViews.empty());
    // The survivors register again on the next call.
    UIView::Show("Game");
    EXPECT_TRUE(UIView::IsVisible("Game"));
}

}  // namespace
}  // namespace game::testing

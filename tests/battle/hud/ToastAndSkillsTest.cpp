/*
 * Tests two HUD parts that run on timed animation and on the time scale. The toaster is checked
 * through its text and its scale, which grows to 1, holds and shrinks back to 0. The upgrade panel
 * is checked from the moment Upgrade() opens it and stops time, through a click on a card, to the
 * moment time runs again. The last two tests leave the click to UnattendedSkillPick, which taps
 * through the event system.
 */
#include "HudTestWorld.h"

#include "content/ui/Hud.h"

#include "engine/math/ColorUtility.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

// Reading x is enough to follow a toast: 0 is hidden and 1 is fully grown.
float Scale(const game::UIToaster* toaster) {
    return toaster->transform()->localScale().x;
}

TEST(UIToasterTest, AKillIsToastedInTheCaptainsColoursOnOneLineAndHoldsHalfASecondPerWord) {
    HudWorld world;
    EXPECT_EQ(Scale(world.toaster), 0) << "hidden until a toast";
    game::PlayerController* player = world.Player({0, 0, 0});
    game::BotController* bot = world.Captain(1, {0, 0, 60});
    world.engine.StepFrame();
    player->username = "Ann";
    // The line break at the end of the name has to be stripped, or the toast would spill onto a
    // second line.
    bot->username = "Bob\r\n";
    // The victim comes first and the killer second, the reverse of their order in the sentence.
    game::CaptainController::OnCaptainKill().Invoke(bot, player);
    const std::string killer = engine::ColorUtility::ToHtmlStringRGB(player->Color());
    const std::string victim = engine::ColorUtility::ToHtmlStringRGB(bot->Color());
    EXPECT_EQ(world.toaster->textMesh->text(),
              "<color=#" + killer + ">Ann</color> killed <color=#" + victim + ">Bob</color>");

    // Three words: grown after 0.5 s, shrinking from 1.5 s, gone at 2 s.
    world.engine.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Scale(world.toaster), 1);
    world.engine.StepSeconds(0.86f);
    EXPECT_FLOAT_EQ(Scale(world.toaster), 1) << "still holding at 1.46 s";
    world.engine.StepSeconds(0.3f);
    // NE rather than LT, because backing up can take the scale above 1 before it falls.
    EXPECT_NE(Scale(world.toaster), 1) << "shrinking (backing up first) at 1.76 s";
    world.engine.StepSeconds(0.3f);
    // 2.06 seconds in, just past the end.
    EXPECT_FLOAT_EQ(Scale(world.toaster), 0);
}

TEST(UIToasterTest, ANewToastCutsTheRunningOneShortAndJoinsAreToastedOnlyAfterTheFirstSeconds) {
    HudWorld world;
    game::BotController* bot = world.Captain(1, {0, 0, 60});
    world.engine.StepFrame();
    bot->username = "Bob";
    // The limit is exclusive: at exactly 5 the join is dropped and the text stays empty, at 5.5 it
    // is toasted.
    world.data->levelDuration->SetValue(5);
    world.toaster->OnCaptainJoined(bot);
    EXPECT_EQ(world.toaster->textMesh->text(), "");
    world.data->levelDuration->SetValue(5.5f);
    world.toaster->OnCaptainJoined(bot);
    EXPECT_EQ(world.toaster->textMesh->text(), "Bob joined");
    world.engine.StepSeconds(0.2f);
    // %0% is replaced by the first entry of the argument list.
    world.toaster->Show("%0% wins", {"Ann"});
    EXPECT_EQ(world.toaster->textMesh->text(), "Ann wins");
    // Now 1.1 seconds after the first toast and 0.9 after the second. The first one's shrink was
    // due at 1.0, so a scale still at 1 shows that it no longer runs.
    world.engine.StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(Scale(world.toaster), 1) << "the first toast's shrink (due 1 s after it) was killed";
    world.engine.StepSeconds(0.3f);
    EXPECT_NE(Scale(world.toaster), 1) << "two words: shrinking 1 s after the second toast";
}

// Sets up a match with a player, whose skills are offered, and one bot. The skills pointer is read
// only after a frame has run, and it is a plain pointer that keeps nothing alive.
class UIUpgradesTest : public ::testing::Test {
protected:
    UIUpgradesTest() {
        world.PlayAuthored({"Time_Stop", "Time_Resume"});
        player = world.Player({0, 0, 0});
        world.Captain(1, {0, 0, 60});
        world.engine.StepFrame();
        skills = player->procAbility.Get();
    }
    // Valid for 0 to 2, the three cards of the panel; the index is not checked.
    game::UIUpgrade* Card(int i) const { return world.upgrades->upgrades[static_cast<size_t>(i)].Get(); }

    HudWorld world;
    game::PlayerController* player = nullptr;
    game::ProcAbility* skills = nullptr;
};

TEST_F(UIUpgradesTest, TheOfferStopsTimeAfterItsFrameAndAPickAppliesTheSkillAndResumesTime) {
    ASSERT_TRUE(skills);
    // Each of the three cards needs a skill to show.
    ASSERT_GE(skills->SkillsOnOffer(), 3);
    EXPECT_FALSE(world.upgrades->isShowing());
    skills->Upgrade();
    ASSERT_TRUE(world.upgrades->isShowing());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the opening frame runs on";
    world.engine.StepFrame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Card(i)->gameObject()->activeSelf());

    // The first card shows one offered skill; clicking it chooses exactly that one.
    const std::string title = Card(0)->title->text();
    // The skill is found by the title on the card, so the test does not depend on the order in
    // which the offer is dealt.
    const game::ProcAbility::Skill* shown = nullptr;
    for (int i = 0; i < skills->SkillsOnOffer(); ++i)
        if (skills->GetSkill(i)->name == title) shown = skills->GetSkill(i);
    ASSERT_TRUE(shown) << title;
    // Key and value are copied before the click, because choosing a skill can take it off the
    // offer.
    const std::string key = shown->key;
    // The player has picked nothing yet, so the first pick gives the first value.
    const float value = shown->values.front();
    EXPECT_EQ(Card(0)->description->text(), shown->description);
    Card(0)->button->onClick.Invoke();
    EXPECT_FALSE(world.upgrades->isShowing());
    EXPECT_FLOAT_EQ(skills->GetValue(key), value);
    // Frames still advance while the time scale is 0, which is what lets the panel bring time
    // back.
    world.engine.StepFrames(3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// Choosing the last offered skill again and again shrinks the offer until two are left for three
// cards.
TEST_F(UIUpgradesTest, CardsBeyondAShortOfferAreHiddenAndAClickAfterTheCaptainDiedStillResumesTime) {
    while (skills->SkillsOnOffer() > 2) skills->Choose(skills->SkillsOnOffer() - 1);
    skills->Upgrade();
    world.engine.StepFrame();
    EXPECT_TRUE(Card(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Card(1)->gameObject()->activeSelf());
    EXPECT_FALSE(Card(2)->gameObject()->activeSelf()) << "no choice without an offered skill";
    // With its captain gone the click has nobody to give a skill to. It still has to close the
    // panel, or the time scale would stay at 0. The skills pointer is not used past this point.
    player->gameObject()->SetActive(false);
    engine::Destroy(player->gameObject());
    world.engine.StepFrame();
    Card(1)->button->onClick.Invoke();
    world.engine.StepFrames(3);
    EXPECT_FALSE(world.upgrades->isShowing());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// A run without a player picks the first card by a finger on it, through the event system.
TEST_F(UIUpgradesTest, AnUnattendedRunTapsTheFirstCardAndTimeRunsAgain) {
    // The tap goes through the event system, so the canvas needs a raycaster and the scene an
    // EventSystem; the tests above skip both by invoking onClick directly.
    world.leaderboard->transform()->root()->gameObject()->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* pick = engine::GameObject::Create("Unattended")->AddComponent<content::UnattendedSkillPick>();
    skills->Upgrade();
    ASSERT_TRUE(world.upgrades->isShowing());
    const std::string title = Card(0)->title->text();
    float before = 0;
    std::string key;
    for (int i = 0; i < skills->SkillsOnOffer(); ++i)
        if (skills->GetSkill(i)->name == title) key = skills->GetSkill(i)->key;
    before = skills->GetValue(key);
    world.engine.StepFrames(8);
    EXPECT_EQ(pick->picks(), 1);
    EXPECT_FALSE(world.upgrades->isShowing());
    // Compared with the value before the pick, so any raise of the tapped card's skill counts.
    EXPECT_GT(skills->GetValue(key), before) << title;
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// The overlay can be hidden when the run starts (the onboarding levels play without it): the
// pick waits for the hidden panel and taps once the overlay is back and the panel opens.
TEST_F(UIUpgradesTest, AnUnattendedRunWaitsWhileTheOverlayIsHiddenAndTapsOnceItShows) {
    world.leaderboard->transform()->root()->gameObject()->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // The panel's parent is switched off, not the panel itself.
    engine::GameObject* overlay = world.upgrades->transform()->parent()->gameObject();
    overlay->SetActive(false);
    auto* pick = engine::GameObject::Create("Unattended")->AddComponent<content::UnattendedSkillPick>();
    world.engine.StepFrames(4);
    // An offer made while the overlay is hidden must not stop time, since nobody could click it
    // away.
    skills->Upgrade();
    world.engine.StepFrames(8);
    EXPECT_EQ(pick->picks(), 0) << "no panel to tap on a hidden overlay";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    overlay->SetActive(true);
    // A second offer, made with the overlay back, is what opens the panel.
    skills->Upgrade();
    ASSERT_TRUE(world.upgrades->isShowing());
    world.engine.StepFrames(8);
    EXPECT_EQ(pick->picks(), 1);
    EXPECT_FALSE(world.upgrades->isShowing());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace battletest

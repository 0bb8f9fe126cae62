/*
 * Checks how a character switches between states that sit in layers, with rules for blocking,
 * muting, fallbacks and needed states. The table test builds a character with StateRig, plays a
 * short text script through RunScript, and compares the states left on with those listed in a
 * StateCase row. The single tests cover what a row cannot express, such as event order, destroyed
 * objects, death, level results and log texts. A character is built in a fixed order:
 * BeginCharacter, its states, then Finish, before the calls under test.
 */
#include "CaseNames.h"

#include "CharacterTestWorld.h"

#include "characters/BaseAbility.h"

#include "engine/core/Lifetime.h"

#include <gtest/gtest.h>

#include <sstream>

using chartest::CharacterWorld;
using game::BaseCharacterState;
using game::CharacterController;

namespace {

using Names = std::vector<std::string>;

// A character with states in two layers and one of each blocking kind.
struct StateRig {
    // Adds the states and sets their flags before Finish, which leaves the defaults on: with an
    // empty script "Idle" and "Grounded" are already active. A state added without a layer goes
    // into "Default", and the fourth argument marks the state its layer starts in and falls back
    // to.
    explicit StateRig(CharacterWorld& world) {
        controller = world.BeginCharacter("Hero");
        CharacterWorld::AddState(controller, "Idle", "Default", true);
        CharacterWorld::AddState(controller, "Running");
        CharacterWorld::AddState(controller, "Shooting");
        CharacterWorld::AddState(controller, "Dead");
        CharacterWorld::AddState(controller, "Grounded", "Grounded", true);
        CharacterWorld::AddState(controller, "Jumping", "Grounded");
        CharacterWorld::AddState(controller, "Falling", "Grounded");
        CharacterWorld::AddState(controller, "Stunned")->blockAllStates = true;
        CharacterWorld::AddState(controller, "Busy")->blockLayerStates = true;
        CharacterWorld::AddState(controller, "NoJump")->blockedStates = {"Jumping"};
        CharacterWorld::AddState(controller, "Muted")->isMuted = true;
        auto* fallback = CharacterWorld::AddState(controller, "Aiming");
        fallback->overrideFallbackState = true;
        fallback->fallbackState = "Running";
        auto* blank = CharacterWorld::AddState(controller, "Blank");
        blank->overrideFallbackState = true;
        // Three spaces rather than an empty string, so a plain emptiness check would not pass the
        // row that expects "Idle" after this state is disabled.
        blank->fallbackState = "   ";
        // Lives in "Grounded" but falls back to "Shooting" in "Default", so disabling it crosses
        // layers.
        auto* spin = CharacterWorld::AddState(controller, "Spin", "Grounded");
        spin->overrideFallbackState = true;
        spin->fallbackState = "Shooting";
        CharacterWorld::Finish(controller);
    }
    CharacterController* controller;
};

// One line per call: "set Name Layer", "force Name Layer" (override blocking), "disable Name Layer".
void RunScript(CharacterController* controller, const std::string& script) {
    // Extraction splits on any whitespace, so calls can follow one another on a single line: "set
    // Stunned Default force Running Default" gives two. An incomplete trio at the end is dropped,
    // an unknown op is skipped, and a name cannot contain a space.
    std::istringstream lines(script);
    std::string op, name, layer;
    while (lines >> op >> name >> layer) {
        if (op == "set") controller->SetState(name, layer);
        if (op == "force") controller->SetState(name, layer, true);
        if (op == "disable") controller->DisableState(name, layer);
    }
}

struct StateCase {
    const char* title;
    const char* script;
    Names active;
    const char* defaultLayerState;  // GetActiveState("Default"), "" for none
};

class StateMachineTableTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(StateMachineTableTest, EndsWithTheExpectedStates) {
    CharacterWorld world;
    StateRig rig(world);
    const StateCase& c = GetParam();
    RunScript(rig.controller, c.script);
    Names active = CharacterWorld::Active(rig.controller);
    // The row is const, so a copy is sorted. The vectors are compared element by element, which
    // means that Active must deliver its names in sorted order too.
    Names expected = c.active;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(active, expected) << c.title;
    auto* slot = rig.controller->GetActiveState("Default");
    EXPECT_EQ(slot ? slot->stateName() : std::string(), std::string(c.defaultLayerState)) << c.title;
    for (const auto& s : rig.controller->states) {
        // A state's object is on exactly while the state is; needed states aside, that is the set.
        const bool listed = std::find(expected.begin(), expected.end(), s->stateName()) != expected.end();
        EXPECT_EQ(s->gameObject()->activeSelf(), listed) << c.title << ": " << s->stateName();
    }
}

// Two neighbouring rows show that blocking works in both directions. With "set Jumping Grounded
// set NoJump Default", "Jumping" is already on, so the arrival of "NoJump" switches it off and the
// ground layer stays empty instead of going back to "Grounded". With the calls reversed, "Jumping"
// is refused and "Grounded" keeps its slot. Likewise, forcing "Running" past "Stunned" yields
// "Running" alone: the ground state that the block switched off does not come back.
INSTANTIATE_TEST_SUITE_P(
    Rules, StateMachineTableTest,
    ::testing::Values(
        StateCase{"defaults at creation", "", {"Idle", "Grounded"}, "Idle"},
        StateCase{"a layer is one slot", "set Running Default", {"Running", "Grounded"}, "Running"},
        StateCase{"layers run side by side", "set Running Default set Jumping Grounded", {"Running", "Jumping"},
                  "Running"},
        StateCase{"unknown name changes nothing", "set Swimming Default", {"Idle", "Grounded"}, "Idle"},
        StateCase{"muted is never set", "set Muted Default", {"Idle", "Grounded"}, "Idle"},
        StateCase{"block all switches everything off", "set Stunned Default", {"Stunned"}, "Stunned"},
        StateCase{"block all refuses its own layer", "set Stunned Default set Running Default", {"Stunned"},
                  "Stunned"},
        StateCase{"block all refuses other layers", "set Stunned Default set Jumping Grounded", {"Stunned"},
                  "Stunned"},
        StateCase{"override gets through a block", "set Stunned Default force Running Default", {"Running"},
                  "Running"},
        StateCase{"layer block refuses its layer", "set Busy Default set Running Default", {"Busy", "Grounded"},
                  "Busy"},
        StateCase{"layer block lets other layers in", "set Busy Default set Jumping Grounded", {"Busy", "Jumping"},
                  "Busy"},
        StateCase{"a blocker switches the blocked off", "set Jumping Grounded set NoJump Default", {"NoJump"},
                  "NoJump"},
        StateCase{"blocked name refused while on", "set NoJump Default set Jumping Grounded", {"NoJump", "Grounded"},
                  "NoJump"},
        StateCase{"disable enters the layer default", "set Shooting Default disable Shooting Default",
                  {"Idle", "Grounded"}, "Idle"},
        StateCase{"disable enters the override fallback", "set Aiming Default disable Aiming Default",
                  {"Running", "Grounded"}, "Running"},
        StateCase{"blank fallback means the layer default", "set Blank Default disable Blank Default",
                  {"Idle", "Grounded"}, "Idle"},
        StateCase{"disable of a state not on does nothing", "set Running Default disable Shooting Default",
                  {"Running", "Grounded"}, "Running"},
        StateCase{"fallback from another layer enters with layer Default",
                  "set Spin Grounded disable Spin Grounded", {"Shooting"}, "Shooting"}),
    testing_support::CaseName());

// Fallback from another layer: "Default" states other than the fallback go off, and the ground
// layer is left empty because "Spin" was disabled.
TEST(StateMachineTest, FallbackFromAnotherLayerLeavesThatLayerEmpty) {
    CharacterWorld world;
    StateRig rig(world);
    RunScript(rig.controller, "set Spin Grounded disable Spin Grounded");
    EXPECT_EQ(rig.controller->GetActiveState("Grounded"), nullptr);
}

TEST(StateMachineTest, StateChangedOnlyForRealSwitches) {
    CharacterWorld world;
    StateRig rig(world);
    Names changed;
    // Subscribed after the rig is finished, so entering the defaults is not recorded.
    rig.controller->OnStateChanged.Subscribe([&](BaseCharacterState* s) { changed.push_back(s->stateName()); });
    // Four calls give one notice: "Idle" is already on, the first "Running" is a real switch, the
    // second repeats it, and "Muted" is refused.
    RunScript(rig.controller, "set Idle Default set Running Default set Running Default set Muted Default");
    EXPECT_EQ(changed, (Names{"Running"}));
}

TEST(StateMachineTest, NeededStatesEnterFirstAndStayOutOfTheBookkeeping) {
    CharacterWorld world;
    auto* controller = world.BeginCharacter("Hero");
    CharacterWorld::AddState(controller, "Idle", "Default", true);
    auto* carry = CharacterWorld::AddState(controller, "Carry");
    // "Missing" matches no state of this character; it must not keep "Arms" or "Carry" from being
    // entered.
    carry->neededStates = {"Arms", "Missing"};
    auto* arms = CharacterWorld::AddState(controller, "Arms", "Upper");
    CharacterWorld::Finish(controller);
    Names journal;
    carry->OnStateEntered.Subscribe([&] { journal.push_back("enter Carry"); });
    arms->OnStateEntered.Subscribe([&] { journal.push_back("enter Arms"); });
    arms->OnStateExited.Subscribe([&] { journal.push_back("exit Arms"); });
    controller->SetState("Carry");
    EXPECT_EQ(journal, (Names{"enter Arms", "enter Carry"}));
    EXPECT_TRUE(arms->isActive);
    EXPECT_TRUE(arms->gameObject()->activeSelf());
    // On, yet not counted as set: "Arms" is there on behalf of "Carry", so HasState does not
    // report it, and leaving "Carry" takes it down.
    EXPECT_FALSE(controller->HasState("Arms"));
    controller->SetState("Idle");
    EXPECT_FALSE(arms->isActive);
    EXPECT_EQ(journal.back(), "exit Arms");
}

// At setup the default states are entered without the blocking that SetState applies: "Frozen"
// blocks all states, yet "Grounded" in another layer is on beside it. Muting still counts, so
// "Sleeping" is left out and its object is switched off.
TEST(StateMachineTest, SetupSwitchesMutedDefaultsOffAndAppliesNoBlocking) {
    CharacterWorld world;
    auto* controller = world.BeginCharacter("Hero");
    auto* muted = CharacterWorld::AddState(controller, "Sleeping", "Default", true);
    muted->isMuted = true;
    CharacterWorld::AddState(controller, "Frozen", "Extra", true)->blockAllStates = true;
    CharacterWorld::AddState(controller, "Grounded", "Grounded", true);
    CharacterWorld::Finish(controller);
    EXPECT_EQ(CharacterWorld::Active(controller), (Names{"Frozen", "Grounded"}));
    EXPECT_FALSE(muted->gameObject()->activeSelf());
}

TEST(StateMachineTest, DestroyedStateThatWasOnCanBeSetAgain) {
    CharacterWorld world;
    StateRig rig(world);
    rig.controller->SetState("Running");
    auto* running = rig.controller->GetActiveState("Default");
    ASSERT_NE(running, nullptr);
    engine::Destroy(running->gameObject());
    // The frame step lets the destruction take effect. From here on the running pointer must not
    // be used, so the state is fetched again from the controller.
    world.engine.StepFrame();
    EXPECT_FALSE(rig.controller->HasState("Running"));
    EXPECT_EQ(rig.controller->GetActiveState("Default"), nullptr);
    rig.controller->SetState("Running");
    ASSERT_TRUE(rig.controller->HasState("Running"));
    auto* again = rig.controller->GetActiveState("Default");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject()->transform()->parent()->gameObject()->name, "States");
    EXPECT_TRUE(again->gameObject()->activeSelf());
}

TEST(StateMachineTest, PlayerDeathFailsTheLevelOnce) {
    CharacterWorld world;
    auto* manager = engine::GameObject::Create("Manager")->AddComponent<chartest::RecordingGameManager>();
    auto* player = world.BeginCharacter<game::PlayerController>("Player");
    CharacterWorld::AddState(player, "Idle", "Default", true);
    CharacterWorld::AddState(player, "Dead");
    CharacterWorld::Finish(player);
    int deaths = 0;
    player->OnDeath.Subscribe([&] { ++deaths; });
    player->Death();
    player->Death();
    EXPECT_TRUE(player->isDead);
    EXPECT_TRUE(player->HasState("Dead"));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(manager->calls, (Names{"fail:end"}));
}

// "Shielded" blocks the switch to "Dead", and dying hangs on that switch: isDead, OnDeath and the
// level failure must not follow when the state is refused. The second call meets the same refusal,
// as the first left nothing behind.
TEST(StateMachineTest, RefusedDeadRaisesNothingAndFailsNothing) {
    CharacterWorld world;
    auto* manager = engine::GameObject::Create("Manager")->AddComponent<chartest::RecordingGameManager>();
    auto* player = world.BeginCharacter<game::PlayerController>("Player");
    CharacterWorld::AddState(player, "Shielded", "Default", true)->blockAllStates = true;
    CharacterWorld::AddState(player, "Dead");
    CharacterWorld::Finish(player);
    int deaths = 0;
    player->OnDeath.Subscribe([&] { ++deaths; });
    player->Death();
    player->Death();
    EXPECT_FALSE(player->isDead);
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(manager->calls.empty());
}

// The first finish moves the player from Ongoing to Ending and records the player as winner. Three
// more calls, one of them from a bot, add just two manager records, and the winner stays the same.
TEST(StateMachineTest, LevelFinishedWalksEndingThenFinished) {
    CharacterWorld world;
    auto* manager = engine::GameObject::Create("Manager")->AddComponent<chartest::RecordingGameManager>();
    auto* player = world.BeginCharacter<game::PlayerController>("Player");
    CharacterWorld::Finish(player);
    auto* bot = world.BeginCharacter("Bot");
    CharacterWorld::Finish(bot);
    world.gameData->onLevelStart->Dispatch();
    EXPECT_EQ(player->levelState(), game::LevelState::Ongoing);
    player->LevelFinished(false);
    EXPECT_EQ(player->levelState(), game::LevelState::Ending);
    EXPECT_EQ(world.gameData->winner.Get(), player);
    player->LevelFinished(false);
    player->LevelFinished(true);
    bot->LevelFinished(false);
    EXPECT_EQ(manager->calls, (Names{"complete:keep", "complete:end", "fail:end"}));
    EXPECT_EQ(world.gameData->winner.Get(), player);
}

// Both characters write to one string, so the result shows who got which call and in what order:
// "A" loses, then "B" wins.
TEST(StateMachineTest, LevelEndTellsTheWinnerAndTheOthers) {
    struct Judged : CharacterController {
        // Must be set before the level ends, since both overrides dereference it without a check.
        std::string* out = nullptr;
        void OnWin() override { *out += "win;"; }
        void OnLose() override { *out += "lose;"; }
    };
    CharacterWorld world;
    std::string outcome;
    auto* a = world.BeginCharacter<Judged>("A");
    a->out = &outcome;
    CharacterWorld::Finish(a);
    auto* b = world.BeginCharacter<Judged>("B");
    b->out = &outcome;
    CharacterWorld::Finish(b);
    // Set before the dispatch, because the outcome is judged against the winner while onLevelEnd
    // is being handled.
    world.gameData->winner = b;
    world.gameData->onLevelEnd->Dispatch();
    EXPECT_EQ(outcome, "lose;win;");
}

// The first lookup searches, finds two markers, warns and returns the one on the first child. The
// second returns the same pointer from the cache, so the warning count is still 1 after both
// calls.
TEST(StateMachineTest, ComponentCacheWarnsOnSearchesOnly) {
    struct Marker : game::BaseAbility {};
    CharacterWorld world;
    auto* hero = world.BeginCharacter("Hero");
    auto* first = engine::GameObject::Create("A");
    first->transform()->SetParent(hero->transform(), false);
    auto* expected = first->AddComponent<Marker>();
    auto* second = engine::GameObject::Create("B");
    second->transform()->SetParent(hero->transform(), false);
    second->AddComponent<Marker>();
    CharacterWorld::Finish(hero);
    world.engine.log().Clear();
    EXPECT_EQ(hero->GetCharacterComponent<Marker>(), expected);
    EXPECT_EQ(hero->GetCharacterComponent<Marker>(), expected);
    EXPECT_EQ(world.engine.log().Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(world.engine.log().Contains("There are 2 "));
    world.engine.log().Clear();
    // A search without a match returns null and logs too; the hero was given no states, so there
    // is none to find.
    EXPECT_EQ(hero->GetCharacterComponent<game::BaseCharacterState>(), nullptr);
    EXPECT_TRUE(world.engine.log().Contains("There are no BaseCharacterState"));
}

TEST(StateMachineTest, UnknownStateLogsTheQuotedError) {
    CharacterWorld world;
    StateRig rig(world);
    rig.controller->SetState("Swimming");
    // Matches the wording as logged, so a change to that message must be made here too.
    EXPECT_TRUE(world.engine.log().Contains(engine::LogLevel::Error, "The state Swimming doesn't exists on Hero"));
}

}  // namespace

/*
 * Steps one battle scenario for each table row to pin down when the stop-to-shoot flag goes up. A
 * row sets the tower's team, the touch, the merge hint, whether enough shots have been fired and
 * who carries the ability; the flag is then read after three frames. Rows that differ in a single
 * field show which condition holds the hint back.
 */
#include "battle/BattleTestWorld.h"
#include "battle/match/TutorialHooks.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

struct HintCase {
    const char* name;
    // The player counts as team 0 here: 1 is an enemy tower, -1 a neutral one, and 0 its own,
    // which it has no reason to shoot.
    int towerTeam;
    bool learnt;
    bool touching;
    bool mergeHint;
    bool onPlayer;
    bool shows;
};

class TutorialAbilityTest : public ::testing::TestWithParam<HintCase> {};

// Every state of the captain carries the ability, so whichever state it is in raises the hint.
void AddToStates(game::CaptainController* captain) {
    engine::Transform* states = captain->transform()->Find("States");
    for (int i = 0; i < states->childCount(); ++i) states->GetChild(i)->gameObject()->AddComponent<game::TutorialAbility>();
}

TEST_P(TutorialAbilityTest, TheStopToShootHintShowsOnlyForThePlayerNearATowerItHasToShoot) {
    const HintCase& c = GetParam();
    BattleWorld world;
    game::CaptainController* captain =
        c.onPlayer ? static_cast<game::CaptainController*>(world.Player({0, 0, 0})) : world.Captain(1, {0, 0, 0});
    world.Tower({4, 0, 0}, c.towerTeam, world.data->buildingHealth);
    AddToStates(captain);
    // Cleared after the set-up, so a true at the end can only come from the stepped frames.
    world.data->showStopToShoot->SetValue(false);
    world.data->showStopToMerge->SetValue(c.mergeHint);
    world.data->touchDown->SetValue(c.touching);
    // Reaching the threshold exactly already counts as learnt; the count need not pass it.
    if (c.learnt) world.data->gameInstance->shootCount = world.data->shootCountToLearn;
    world.engine.StepFrames(3);
    EXPECT_EQ(world.data->showStopToShoot->value(), c.shows);
}

INSTANTIATE_TEST_SUITE_P(
    Hints, TutorialAbilityTest,
    ::testing::Values(HintCase{"EnemyTowerNear", 1, false, true, false, true, true},
                      HintCase{"NeutralTowerNear", -1, false, true, false, true, true},
                      HintCase{"OwnTower", 0, false, true, false, true, false},
                      HintCase{"AlreadyLearnt", 1, true, true, false, true, false},
                      HintCase{"FingerOff", 1, false, false, false, true, false},
                      HintCase{"MergeHintShowing", 1, false, true, true, true, false},
                      HintCase{"BotCaptain", -1, false, true, false, false, false}),
    [](const ::testing::TestParamInfo<HintCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace battletest

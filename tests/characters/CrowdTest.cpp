/*
 * Checks how followers gather in a circle behind a leader and how the bookkeeping behind it is
 * kept. Followers of one leader share a crowd list, and a static registry maps leaders to these
 * lists. Setting a target joins the list, while stopping leaves it again. The circle's radius
 * depends on the number of followers, and each follower steers by its place relative to that
 * circle. Since the registry outlives a single world, the tests that count its entries also depend
 * on earlier tests having left none behind.
 */
#include "CharacterTestWorld.h"

#include "characters/BaseSimpleMoveAbility.h"
#include "characters/inputs/CrowdInputs.h"
#include "characters/inputs/CrowdLeader.h"
#include "characters/inputs/HoldInputs.h"

#include "engine/core/Lifetime.h"

#include <gtest/gtest.h>

using chartest::CharacterWorld;
using engine::Vector3;

namespace {

// Returns the character before Finish, so callers can still add input sources or states. Each
// caller has to call Finish itself.
game::CharacterController* MakeWalker(CharacterWorld& world, const std::string& name, Vector3 position) {
    auto* c = world.BeginCharacter(name, position);
    c->gameObject()->AddComponent<game::BaseSimpleMoveAbility>();
    return c;
}

game::CrowdInputs* MakeFollower(CharacterWorld& world, const std::string& name, Vector3 position,
                                game::CharacterController* leader) {
    auto* c = MakeWalker(world, name, position);
    auto* crowd = c->gameObject()->AddComponent<game::CrowdInputs>();
    // Target type and leader are set before Finish, so the follower joins its leader's crowd on
    // starting up, without a SetTarget call.
    crowd->targetType = game::CrowdInputs::TargetType::Custom;
    crowd->customTarget = leader;
    CharacterWorld::Finish(c);
    return crowd;
}

TEST(CrowdTest, FollowersPackBehindAMovingLeader) {
    CharacterWorld world;
    CharacterWorld::Ground({0, -0.5f, 20}, {60, 1, 80});
    auto* leader = MakeWalker(world, "Leader", {0, 0.05f, 0});
    auto* hold = leader->gameObject()->AddComponent<game::HoldInputs>();
    hold->input = {0, 0, 1};
    CharacterWorld::Finish(leader);
    std::vector<game::CrowdInputs*> followers;
    // Starts on both sides, behind and also ahead of the leader, so the followers at z = 5 and z =
    // 4 must fall back to end up behind.
    const Vector3 starts[] = {{-6, 0.05f, -3}, {6, 0.05f, -2}, {-4, 0.05f, 5}, {5, 0.05f, 4}, {0, 0.05f, -8}, {2, 0.05f, -5}};
    for (int i = 0; i < 6; ++i) followers.push_back(MakeFollower(world, "F" + std::to_string(i), starts[i], leader));
    world.gameData->touchDown->set_value(true);
    world.engine.StepSeconds(6);
    // The test never adds this component, so the crowd code must have attached it to the leader.
    ASSERT_NE(leader->GetComponent<game::CrowdLeader>(), nullptr);
    const Vector3 leaderPosition = leader->transform()->position();
    EXPECT_GT(leaderPosition.z, 20);
    const float radius = followers.front()->circleRadius;
    // The 6 is the number of followers: sqrt(0.475 + 1.5) / 0.83 is about 1.693. The radius grows
    // with the square root of the crowd, not in proportion to it.
    EXPECT_NEAR(radius, std::sqrt(0.25f * 1.9f + 0.25f * 6) / 0.83f, 1e-4f);
    for (auto* f : followers) {
        const Vector3 p = f->transform()->position();
        EXPECT_LT(p.z, leaderPosition.z) << f->gameObject()->name << " stays behind";
        // Heights are zeroed so that only the distance on the ground counts, with one unit of
        // slack beyond the circle.
        EXPECT_LT(Vector3::Distance(Vector3(p.x, 0, p.z), Vector3(f->circleCenter.x, 0, f->circleCenter.z)),
                  radius + 1.0f)
            << f->gameObject()->name;
        EXPECT_TRUE(f->TouchDown());
    }
}

TEST(CrowdTest, LoneFollowerRadiusAndDirectionsByDistance) {
    CharacterWorld world;
    auto* leader = MakeWalker(world, "Leader", {0, 0, 0});
    CharacterWorld::Finish(leader);
    auto* f = MakeFollower(world, "F", {0, 0, -4}, leader);
    // The same formula for one follower: sqrt(0.475 + 0.25) / 0.83 is about 1.026.
    EXPECT_NEAR(f->GetCircleRadius(0.5f, 1), 1.026f, 1e-3f);
    world.engine.StepFrame();  // first frame: joins; first physics step computes
    world.engine.StepFrame();
    // Far from the circle (4 behind, centre about 0.5 behind): a full-length direction times 1.25.
    leader->Inputs.set_direction({0, 0, 1});
    EXPECT_NEAR(f->Direction().magnitude(), 1.25f, 1e-4f);
}

TEST(CrowdTest, SameLeaderTwiceListsOnceAndStopForgets) {
    CharacterWorld world;
    auto* leader = MakeWalker(world, "Leader", {0, 0, 0});
    CharacterWorld::Finish(leader);
    auto* f = MakeFollower(world, "F", {0, 0, -2}, leader);
    // The follower already has this leader from MakeFollower, so these repeated calls must not add
    // a second entry.
    f->SetTarget(leader);
    f->SetTarget(leader);
    ASSERT_TRUE(f->Crowd);
    EXPECT_EQ(f->Crowd->size(), 1u);
    EXPECT_EQ(f->GetControllerTarget(), leader);
    f->Stop();
    // Stop empties the list but leaves the follower's Crowd pointer usable, as this line
    // dereferences it.
    EXPECT_TRUE(f->Crowd->empty());
    EXPECT_EQ(f->GetTarget(), nullptr);
    EXPECT_FALSE(f->customTarget);
}

TEST(CrowdTest, RegistryForgetsDestroyedLeaders) {
    CharacterWorld world;
    auto* first = MakeWalker(world, "First", {0, 0, 0});
    CharacterWorld::Finish(first);
    auto* second = MakeWalker(world, "Second", {10, 0, 0});
    CharacterWorld::Finish(second);
    auto* f = MakeFollower(world, "F", {0, 0, -2}, first);
    world.engine.StepFrame();
    // Two possible leaders exist but only one entry: a character is registered once somebody
    // follows it.
    ASSERT_EQ(game::CrowdInputs::AllCrowd().size(), 1u);
    engine::Destroy(first->gameObject());
    world.engine.StepFrame();
    EXPECT_TRUE(game::CrowdInputs::AllCrowd().empty());
    // Choosing a new leader registers it at once, with no frame in between.
    f->SetTarget(second);
    EXPECT_EQ(game::CrowdInputs::AllCrowd().size(), 1u);
    EXPECT_EQ(game::CrowdInputs::CrowdOf(second), f->Crowd);
}

TEST(CrowdTest, DeadLeaderStopsItsCrowd) {
    CharacterWorld world;
    auto* leader = MakeWalker(world, "Leader", {0, 0, 0});
    CharacterWorld::AddState(leader, "Dead");
    CharacterWorld::Finish(leader);
    auto* f = MakeFollower(world, "F", {0, 0, -5}, leader);
    world.engine.StepFrames(2);
    EXPECT_GT(f->Direction().magnitude(), 0.5f);
    leader->Death();
    // The direction is worked out at intervals, so the leader's death shows only after the next
    // one.
    world.engine.StepFrames(10);  // the next periodic recomputation
    EXPECT_EQ(f->Direction(), Vector3::zero());
}

}  // namespace

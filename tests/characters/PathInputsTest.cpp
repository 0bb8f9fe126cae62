/*
 * Checks three input sources that steer a walking character to a goal: along a navigation mesh
 * path, straight towards a point or object, and along a spline. Each source only supplies a
 * direction, and the move ability on the same character does the walking. The tests concentrate on
 * how a journey ends, by arrival, by a failed request or by the loss of its target. Afterwards the
 * source must stop steering, and an arrival event must fire once and not on every later frame.
 */
#include "CharacterTestWorld.h"

#include "characters/BaseSimpleMoveAbility.h"
#include "characters/inputs/NavMeshInputs.h"
#include "characters/inputs/ReachInputs.h"
#include "characters/inputs/SplineInputs.h"
#include "util/splines/Spline.h"

#include "engine/core/Lifetime.h"
#include "engine/navigation/NavMeshSurface.h"

#include <gtest/gtest.h>

#include <cmath>

using chartest::CharacterWorld;
using engine::Vector3;

namespace {

// Two 20 x 20 islands joined by a 4-wide bridge along Z.
void BuildIslands() {
    // The pieces meet edge to edge: this island ends at z = 10, the bridge runs from 10 to 30 and
    // the far island from 30 to 50. Every top is at y = 0.
    CharacterWorld::Ground({0, -0.5f, 0}, {20, 1, 20});
    CharacterWorld::Ground({0, -0.5f, 20}, {4, 1, 20});
    CharacterWorld::Ground({0, -0.5f, 40}, {20, 1, 20});
    auto* surface = engine::GameObject::Create("NavMesh")->AddComponent<engine::NavMeshSurface>();
    // Has to come after the three floors, which it turns into one connected surface, and before
    // any path is requested.
    surface->BuildNavMesh();
}

// Builds a walker steered by the given source type. No goal is set yet, so each test starts the
// journey itself.
template <class Source>
Source* MakeWalker(CharacterWorld& world, Vector3 position) {
    auto* c = world.BeginCharacter("Walker", position);
    c->gameObject()->AddComponent<game::BaseSimpleMoveAbility>();
    auto* source = c->gameObject()->AddComponent<Source>();
    CharacterWorld::Finish(c);
    return source;
}

TEST(PathInputsTest, FollowsAPathAcrossTheBridgeToTheEnd) {
    CharacterWorld world;
    BuildIslands();
    auto* source = MakeWalker<game::NavMeshInputs>(world, {-6, 0.05f, -6});
    int reached = 0;
    source->OnDestinationReached.Subscribe([&] { ++reached; });
    // The path is worked out inside this call, so its points and length can be read before a frame
    // is stepped.
    ASSERT_TRUE(source->SetDestination(Vector3(6, 0, 44)));
    EXPECT_TRUE(source->isReaching);
    EXPECT_GE(source->pathPoints().size(), 3u);  // it has to turn onto the bridge and off it
    const float length = source->GetPathDistance();
    // The straight line is sqrt(12 * 12 + 50 * 50), about 51.4, and leaves the floor on the way,
    // so a real path must be longer.
    EXPECT_GT(length, Vector3::Distance({-6, 0, -6}, {6, 0, 44}));
    ASSERT_TRUE(world.engine.StepUntil([&] { return reached > 0; }, 1500));
    const Vector3 end = source->transform()->position();
    EXPECT_LT(Vector3::Distance(Vector3(end.x, 0, end.z), Vector3(6, 0, 44)), 1.0f);
    EXPECT_FALSE(source->TouchDown());
    EXPECT_EQ(reached, 1);
}

TEST(PathInputsTest, FailedRequestClearsTheOldPathAndReadsFar) {
    CharacterWorld world;
    BuildIslands();
    auto* source = MakeWalker<game::NavMeshInputs>(world, {0, 0.05f, 0});
    ASSERT_TRUE(source->SetDestination(Vector3(0, 0, 40)));
    world.engine.StepFrames(11);
    EXPECT_TRUE(source->TouchDown());
    // Far off both islands. The walker is already under way, so the failure has to clear a path in
    // use, not just refuse a new one.
    EXPECT_FALSE(source->SetDestination(Vector3(300, 0, 300)));
    EXPECT_TRUE(source->pathPoints().empty());
    EXPECT_FALSE(source->isReaching);
    EXPECT_FALSE(source->TouchDown());
    // Without a path the distance is infinite, because 0 would look like having arrived.
    EXPECT_TRUE(std::isinf(source->GetPathDistance()));
    // Asking for the same unreachable point again must not read as a path in use.
    EXPECT_FALSE(source->SetDestination(Vector3(300, 0, 300)));
}

TEST(PathInputsTest, DestroyedTargetEndsTheReach) {
    CharacterWorld world;
    BuildIslands();
    auto* source = MakeWalker<game::NavMeshInputs>(world, {0, 0.05f, 0});
    auto* target = engine::GameObject::Create("Target");
    target->transform()->set_position({0, 0, 40});
    // Follows an object instead of a fixed point, so the goal can vanish during the journey.
    ASSERT_TRUE(source->SetDestination(target));
    world.engine.StepFrames(11);
    ASSERT_TRUE(source->TouchDown());
    engine::Destroy(target);
    world.engine.StepFrames(11);
    EXPECT_FALSE(source->isReaching);
    EXPECT_FALSE(source->TouchDown());
    // The handle reads as null once its object is destroyed, so it doesn't keep a dangling
    // pointer.
    EXPECT_EQ(source->target.Get(), nullptr);
}

TEST(PathInputsTest, ReachEndsOnceWhenItsTargetIsDestroyed) {
    CharacterWorld world;
    auto* source = MakeWalker<game::ReachInputs>(world, {0, 0, 0});
    auto* target = engine::GameObject::Create("Tower");
    target->transform()->set_position({0, 1, 0});
    int reached = 0;
    source->OnDestinationReached.Subscribe([&] { ++reached; });
    source->SetDestination(target->transform());
    world.engine.StepFrame();
    // The target is straight above, and the direction keeps that height instead of being flattened
    // to the ground.
    EXPECT_EQ(source->Direction(), Vector3(0, 1, 0));
    engine::Destroy(target);
    world.engine.StepFrames(3);
    // Losing the target counts as the end of the reach and raises the same event as an arrival,
    // once over three frames.
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(source->TouchDown());
    EXPECT_EQ(source->GetDestination(), Vector3::zero());
}

TEST(PathInputsTest, AReachThatBeginsAtItsDestinationArrivesOnce) {
    CharacterWorld world;
    auto* source = MakeWalker<game::ReachInputs>(world, {0, 0, 0});
    int reached = 0;
    source->OnDestinationReached.Subscribe([&] { ++reached; });
    // At 0.2 units the walker is already within arrival distance, so the reach must finish without
    // a step being taken.
    source->SetDestination(Vector3(0.2f, 0, 0));
    world.engine.StepFrames(3);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(source->TouchDown());
    EXPECT_EQ(source->GetDestination(), Vector3::zero()) << "the reach is over";
}

TEST(PathInputsTest, SplineIsWalkedToItsEnd) {
    CharacterWorld world;
    CharacterWorld::Ground({0, -0.5f, 0}, {40, 1, 40});
    auto* path = engine::GameObject::Create("Path");
    // Kept inactive while the points and the spline are added, so that the spline starts with all
    // its points in place.
    path->SetActive(false);
    const Vector3 points[] = {{0, 0, 0}, {0, 0, 5}, {5, 0, 10}, {10, 0, 10}};
    // Starts at 1 because the first point is the place of the path object itself, at the origin.
    for (int i = 1; i < 4; ++i) {
        auto* p = engine::GameObject::Create("P" + std::to_string(i));
        p->transform()->SetParent(path->transform(), false);
        p->transform()->set_localPosition(points[i]);
    }
    auto* spline = path->AddComponent<game::Spline>();
    path->SetActive(true);
    auto* source = MakeWalker<game::SplineInputs>(world, {0, 0.05f, 0});
    source->SetSpline(spline);
    // The source drops its spline at the end of the path, which serves here as the sign of
    // arrival.
    ASSERT_TRUE(world.engine.StepUntil([&] { return !source->spline; }, 500));
    const Vector3 end = source->transform()->position();
    EXPECT_LT(Vector3::Distance(Vector3(end.x, 0, end.z), Vector3(10, 0, 10)), 0.6f);
    // Arriving must also clear the direction, or the walker would carry on past the last point.
    world.engine.StepFrames(2);
    EXPECT_EQ(source->Direction(), Vector3::zero());
}

}  // namespace

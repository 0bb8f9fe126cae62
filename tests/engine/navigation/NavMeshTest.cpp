/*
 * Builds navigation meshes from box colliders and checks path queries, point sampling,
 * asynchronous updates and an agent's walk. A small scene of two islands and a bridge provides
 * known distances, so expected positions follow from its measurements. Each test creates the
 * engine first, then the scene, then builds the mesh, and only afterwards queries it. The queries
 * are static and name no surface, so they see the meshes of the enabled surfaces together.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Places a box collider of the given full edge lengths around centre. The size goes on the
// collider and the transform isn't scaled, so objects parented to it don't inherit a scale.
GameObject* Block(const char* name, Vector3 centre, Vector3 size) {
    auto* go = GameObject::Create(name);
    go->transform()->set_position(centre);
    go->AddComponent<BoxCollider>()->size = size;
    return go;
}

// Two 20 × 20 islands, tops at y = 0, 10 apart along X, joined by a 3-wide bridge.
struct Islands {
    // West covers x from -25 to -5 and east from 5 to 25. The bridge reaches from -6 to 6, so it
    // overlaps each island by 1 and leaves no seam. A centre at -0.5 with height 1 puts the tops
    // at y = 0.
    GameObject* west = Block("West", {-15, -0.5f, 0}, {20, 1, 20});
    GameObject* east = Block("East", {15, -0.5f, 0}, {20, 1, 20});
    GameObject* bridge = Block("Bridge", {0, -0.5f, 0}, {12, 1, 3});
    NavMeshSurface* surface = GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
};

TEST(NavMeshTest, BridgeJoinsTheIslandsAndItsRemovalBreaksThePath) {
    engine::testing::TestEngine engine;
    Islands scene;
    scene.surface->BuildNavMesh();
    ASSERT_TRUE(scene.surface->hasNavMeshData());

    NavMeshPath path;
    Vector3 from(-20, 0, 5), to(20, 0, -5);
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u) << "it bends through the bridge";
    EXPECT_NEAR(path.corners.front().x, from.x, 0.2f);
    EXPECT_NEAR(path.corners.front().z, from.z, 0.2f);
    EXPECT_NEAR(path.corners.back().x, to.x, 0.2f);
    for (const Vector3& c : path.corners) {
        // The islands begin at x = 5 and -5, so a corner with x between -4 and 4 can only be on
        // the bridge, whose half width is 1.5.
        if (std::abs(c.x) < 4) {
            EXPECT_LE(std::abs(c.z), 1.5f) << "corners on the bridge stay on it";
        }
    }

    scene.bridge->SetActive(false);
    // The mesh is built again after the bridge is switched off, so that the next query sees the
    // changed scene.
    scene.surface->BuildNavMesh();
    // The path object is reused and still holds PathComplete from the first query, so the call
    // must overwrite the status even when it finds nothing. Both a failure and a partial path are
    // accepted.
    bool found = NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);
    EXPECT_NE(path.status, NavMeshPathStatus::PathComplete);
    if (found) {
        EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
        // The west island ends at x = -5, so this leaves a margin of 1.
        EXPECT_LT(path.corners.back().x, -4) << "ends on the west island";
    }
}

TEST(NavMeshTest, SamplePositionWithinAndBeyondTheDistance) {
    engine::testing::TestEngine engine;
    Islands scene;
    scene.surface->BuildNavMesh();
    NavMeshHit hit;
    struct Case {
        Vector3 point;
        float maxDistance;
        bool expected;
    };
    const Case cases[] = {
        {{-15, 0, 0}, 0.5f, true},  // on the mesh
        {{-15, 2, 0}, 3, true},     // above it
        {{-15, 2, 0}, 1, false},    // above, beyond reach
        {{0, 0, 6}, 5.5f, true},    // over the gap: the bridge edge (eroded to z = 1) is 5 away
        {{0, 0, 6}, 2, false},
        {{60, 0, 0}, 10, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance, NavMesh::AllAreas), c.expected)
            << c.point.x << " " << c.point.y << " " << c.point.z << " within " << c.maxDistance;
        // The hit is shared by the rows and is read only after a successful query.
        if (c.expected) {
            EXPECT_LE(hit.distance, c.maxDistance);
            EXPECT_NEAR(hit.position.y, 0, 0.2f);
        }
    }
    // The point is on the mesh, so the empty area mask is the one reason for the miss.
    EXPECT_FALSE(NavMesh::SamplePosition({-15, 0, 0}, hit, 1, 0)) << "no area in the mask";

    // A disabled surface leaves the queries.
    scene.surface->set_enabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition({-15, 0, 0}, hit, 1, NavMesh::AllAreas));
    // Enabling the surface brings its mesh back without another build.
    scene.surface->set_enabled(true);
    EXPECT_TRUE(NavMesh::SamplePosition({-15, 0, 0}, hit, 1, NavMesh::AllAreas));
}

TEST(NavMeshTest, UpdateCompletesOnALaterFrameAndSeveralSurfacesCoexist) {
    engine::testing::TestEngine engine;
    Islands scene;
    // Limits collection to the surface's own children. West is parented to it below, while east
    // and the bridge stay outside, which is why the sample at x = 15 must miss.
    scene.surface->collectObjects = CollectObjects::Children;
    scene.surface->transform()->SetParent(nullptr);
    scene.west->transform()->SetParent(scene.surface->transform());
    auto* other = GameObject::Create("Other");
    Block("Far", {100, -0.5f, 0}, {10, 1, 10})->transform()->SetParent(other->transform());
    auto* second = other->AddComponent<NavMeshSurface>();
    second->collectObjects = CollectObjects::Children;

    auto op = scene.surface->UpdateNavMesh();
    int completions = 0;
    // The handler is attached before any frame is stepped, so it can't miss the completion. It
    // captures the counter by reference, and the count of exactly 1 also rules out a second call.
    op->completed = [&](AsyncOperation&) { ++completions; };
    EXPECT_FALSE(op->isDone);
    // Builds the second surface at once while the first update is still pending, so neither may
    // disturb the other.
    second->BuildNavMesh();
    engine.StepFrame();
    engine.StepFrame();
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_EQ(completions, 1);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({-15, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({15, 0, 0}, hit, 0.5f, NavMesh::AllAreas)) << "not in the collect scope";
    EXPECT_TRUE(NavMesh::SamplePosition({100, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    NavMeshPath path;
    // Passes if no path is found or if it is incomplete; only a complete path between the two
    // surfaces is an error.
    EXPECT_FALSE(NavMesh::CalculatePath({-15, 0, 0}, {100, 0, 0}, NavMesh::AllAreas, path) &&
                 path.status == NavMeshPathStatus::PathComplete)
        << "surfaces are not linked";
}

TEST(NavMeshAgentTest, WalksThePathAndStops) {
    engine::testing::TestEngine engine;
    Islands scene;
    scene.surface->BuildNavMesh();
    auto* unit = GameObject::Create("Unit");
    unit->transform()->set_position({-20, 0, 0});
    auto* agent = unit->AddComponent<NavMeshAgent>();
    agent->speed = 10;
    // The point is 35 units past the east island's edge at x = 25. The refused destination must
    // not leave a path behind, as the next check confirms.
    EXPECT_FALSE(agent->SetDestination({60, 0, 0})) << "off the mesh";
    EXPECT_FALSE(agent->hasPath());
    ASSERT_TRUE(agent->SetDestination({20, 0, 0}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    // The route along z = 0 runs straight over the bridge, so its length is the plain distance
    // from -20 to 20.
    EXPECT_NEAR(agent->remainingDistance(), 40, 1);
    engine.StepFrame();
    EXPECT_NEAR(agent->velocity().magnitude(), 10, 1e-3);
    EXPECT_GT(unit->transform()->forward().x, 0) << "turns toward its motion";
    // The walk takes about 4 seconds at speed 10, and the frames must cover it with time to stop.
    engine.StepFrames(250);
    EXPECT_NEAR(unit->transform()->position().x, 20, 0.2f);
    EXPECT_NEAR(agent->remainingDistance(), 0, 1e-3);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
}

}  // namespace

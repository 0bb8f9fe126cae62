/*
 * Checks that physics queries and collider-to-body links reflect the current scene, including
 * changes made since the last step. The table-driven tests build a small scene, apply one change
 * through a callback, then cast a ray whose hit distance can be worked out from box and sphere
 * sizes. Several tests query again after a step, so that the immediate answer and the stepped one
 * must agree. The remaining tests cover masks, trigger filters, mesh triangles, bounds and which
 * body owns a collider.
 */
#include "PhysicsFixture.h"

#include "engine/core/Lifetime.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace engine;
using namespace physics_test;

namespace {

// Everything stands in one row along x at y = 1, so a ray from (0, 1, 0) meets the trigger at 1.5,
// the wall at 4.5 and the ball at 7.5, half a unit before each centre. The ground's top at y = 0
// stays clear of that ray.
struct QueryScene {
    GameObject* ground;
    GameObject* wall;     // layer 8, at x = 5
    GameObject* trigger;  // at x = 2
    GameObject* ball;     // dynamic, at x = 8

    QueryScene() {
        ground = MakeGround();
        wall = GameObject::Create("Wall");
        wall->set_layer(8);
        wall->transform()->set_position({5, 1, 0});
        wall->AddComponent<BoxCollider>()->size = {1, 2, 4};
        trigger = GameObject::Create("Trigger");
        trigger->transform()->set_position({2, 1, 0});
        auto* t = trigger->AddComponent<SphereCollider>();
        t->isTrigger = true;
        ball = MakeBall({8, 1, 0});
        // Without gravity the ball stays on the ray's line in tests that step the engine.
        ball->GetComponent<Rigidbody>()->set_useGravity(false);
    }
};

TEST(PhysicsQueryTest, RaycastHonoursMasksAndTriggerFilter) {
    engine::testing::TestEngine engine;
    QueryScene scene;
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        const char* expected;
        float distance;
    };
    // Each row removes what stands in front of the next target: ignoring triggers exposes the
    // wall, and masking out layer 8 as well exposes the ball. No step has run, so these queries
    // also have to find colliders that were only just created.
    const Case cases[] = {
        {Physics::AllLayers, QueryTriggerInteraction::Collide, "Trigger", 1.5f},
        {Physics::AllLayers, QueryTriggerInteraction::Ignore, "Wall", 4.5f},
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, "Trigger", 1.5f},
        {~(1 << 8), QueryTriggerInteraction::Ignore, "Ball", 7.5f},
        {1 << 8, QueryTriggerInteraction::Collide, "Wall", 4.5f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, hit, 100, c.mask, c.triggers)) << c.expected;
        EXPECT_EQ(hit.collider()->gameObject()->name, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3) << c.expected;
        EXPECT_NEAR(hit.normal.x, -1, 1e-3);
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, hit, 100, ~(1 << 8), QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.rigidbody(), scene.ball->GetComponent<Rigidbody>());
    // The wall's near face is at 4.5, so a ray of length 4 ends before it.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, 4, 1 << 8)) << "short of the wall";
    // The next raycast leaves its trigger argument out and now gets the wall, so the default
    // follows this global setting. RaycastAll below asks for Collide outright and still counts the
    // trigger.
    Physics::set_queriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider()->gameObject(), scene.wall);

    auto all = Physics::RaycastAll({0, 1, 0}, {1, 0, 0}, Physics::kMaxQueryDistance, Physics::AllLayers,
                                   QueryTriggerInteraction::Collide);
    // Trigger, wall and ball; the ray passes above the ground.
    EXPECT_EQ(all.size(), 3u);
    EXPECT_TRUE(Physics::Linecast({0, 1, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0, 1e-3);
}

TEST(PhysicsQueryTest, SphereQueriesHonourMasksAndSeeMovedTransforms) {
    engine::testing::TestEngine engine;
    QueryScene scene;
    engine.StepFrame();
    EXPECT_TRUE(Physics::CheckSphere({2, 1, 0}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Collide));
    EXPECT_FALSE(Physics::CheckSphere({2, 1, 0}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    // The wall ends at z = 2, which is 1 away from this centre. At z = 2.3 the gap is 0.3, within
    // the radius of 0.5.
    EXPECT_FALSE(Physics::CheckSphere({5, 1, 3}, 0.5f)) << "beside the wall";
    EXPECT_TRUE(Physics::CheckSphere({5, 1, 2.3f}, 0.5f));
    EXPECT_FALSE(Physics::CheckSphere({5, 1, 2.3f}, 0.5f, ~(1 << 8)));

    // Moved since the last step: the query sees the new place at once.
    scene.ball->transform()->set_position({20, 3, 10});
    auto found = Physics::OverlapSphere({20, 3, 10}, 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject(), scene.ball);
    EXPECT_TRUE(Physics::OverlapSphere({8, 1, 0}, 0.2f).empty());

    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 1, 0}, 0.5f, {1, 0, 0}, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider()->gameObject(), scene.wall);
    // The distance is how far the sphere's centre travels: the wall's face at 4.5 less the radius
    // of 0.5.
    EXPECT_NEAR(hit.distance, 4, 0.02f);
}

TEST(PhysicsQueryTest, MeshColliderRebuildsWhenItsMeshChanges) {
    engine::testing::TestEngine engine;
    auto mesh = std::make_shared<Mesh>("Floor");
    mesh->SetVertices({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}});
    // This winding makes both triangles face up, so the ray from above hits and the one from below
    // meets only back faces.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    auto* floor = GameObject::Create("Floor");
    floor->AddComponent<MeshCollider>()->sharedMesh = mesh;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 3, 1}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0, 1e-3);
    EXPECT_FALSE(Physics::Raycast({1, -3, 1}, {0, 1, 0}, hit)) << "back faces are not hit";
    // The vertices change inside the mesh the collider already holds. The collider is not assigned
    // again and no step runs, so the next query has to notice the change by itself.
    mesh->SetVertices({{-5, 2, -5}, {-5, 2, 5}, {5, 2, 5}, {5, 2, -5}});
    ASSERT_TRUE(Physics::Raycast({1, 3, 1}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 2, 1e-3);
    floor->transform()->set_localScale({2, 1, 2});
    // Doubling x and z stretches the floor from 5 to 10 units each way, so (9, 9) is over it only
    // if the scale is applied.
    EXPECT_TRUE(Physics::Raycast({9, 3, 9}, {0, -1, 0}, hit)) << "scale applies to the mesh";
}

TEST(PhysicsQueryTest, AMeshHitKnowsItsTriangleUnderItsTransform) {
    engine::testing::TestEngine engine;
    auto mesh = std::make_shared<Mesh>("Floor");
    mesh->SetVertices({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}});
    mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    auto* floor = GameObject::Create("Floor");
    floor->transform()->set_position({10, 0, 0});
    floor->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    floor->transform()->set_localScale({3, 1, 3});
    floor->AddComponent<MeshCollider>()->sharedMesh = mesh;
    // World (10, 0, 1.5) is local (-0.5, 0, 0) once the turn and the scale are undone.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 3, 1.5f}, {0, -1, 0}, hit));
    const RaycastHitTriangle on = hit.triangle();
    EXPECT_EQ(on.triangleIndex, 0);
    // Triangle 0 has corners (-1, -1), (-1, 1) and (1, 1) in x and z. Weights 0.5, 0.25 and 0.25
    // give x = -0.5 - 0.25 + 0.25 = -0.5 and z = -0.5 + 0.25 + 0.25 = 0, the local point hit.
    EXPECT_NEAR(on.barycentricCoordinate.x, 0.5f, 1e-4f);
    EXPECT_NEAR(on.barycentricCoordinate.y, 0.25f, 1e-4f);
    EXPECT_NEAR(on.barycentricCoordinate.z, 0.25f, 1e-4f);
    // The same weights blend the corner UVs (0, 0), (0, 1) and (1, 1) into (0.25, 0.5). The mesh
    // was given no second UV set, so that coordinate reads zero.
    EXPECT_NEAR(on.textureCoord.x, 0.25f, 1e-4f);
    EXPECT_NEAR(on.textureCoord.y, 0.5f, 1e-4f);
    EXPECT_EQ(on.textureCoord2, Vector2(0, 0));

    // Other colliders have no triangles.
    auto* box = GameObject::Create("Box");
    box->transform()->set_position({-10, 0, 0});
    box->AddComponent<BoxCollider>();
    // The same hit object is used again, so the triangle data of the mesh hit must not survive
    // into this one.
    ASSERT_TRUE(Physics::Raycast({-10, 3, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.triangleIndex(), -1);
    EXPECT_EQ(hit.barycentricCoordinate(), Vector3::zero());
}

// The world skips what has not changed since its last sync: every kind of change still reaches
// the next query, with no step between. A box at world x = 5 under a holder, hit by a ray along x.
TEST(PhysicsQueryTest, AQueryRightAfterAChangeSeesIt) {
    struct Scene {
        GameObject* holder;
        GameObject* boxObject;
        BoxCollider* box;
    };
    // Folds a miss into the number -1, which no real hit distance can equal, so one comparison
    // covers both hits and misses.
    auto distance = [](Vector3 from, int mask = Physics::AllLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) {
        RaycastHit hit;
        return Physics::Raycast(from, {1, 0, 0}, hit, 100, mask, triggers) ? hit.distance : -1.0f;
    };
    struct Case {
        const char* name;
        bool withBody;  // the holder carries a body, so the box is a child of its compound
        std::function<void(Scene&)> change;
        Vector3 rayFrom;
        float expected;  // -1: a miss
        int mask = Physics::AllLayers;
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide;
    };
    // The unit box at x = 5 is first hit at 4.5, and each expected value follows from the change.
    // Scaling the parent by 2 puts the centre at 10 with a half-width of 1, so 9; a size of 3
    // gives 5 - 1.5 = 3.5; a centre of -2 gives 3 - 0.5 = 2.5. Rows that look at the old place
    // expect a miss, which shows that nothing stays behind.
    const Case cases[] = {
        {"parent moved", false, [](Scene& s) { s.holder->transform()->set_position({0, 0, 2}); }, {0, 0, 2}, 4.5f},
        {"parent moved, old place", false, [](Scene& s) { s.holder->transform()->set_position({0, 0, 2}); }, {0, 0, 0}, -1},
        {"body's object moved", true, [](Scene& s) { s.holder->transform()->set_position({0, 0, 2}); }, {0, 0, 2}, 4.5f},
        {"body's object turned", true, [](Scene& s) { s.holder->transform()->set_rotation(Quaternion::Euler(0, -90, 0)); },
         {0, 0, 0}, -1},
        {"parent scaled", false, [](Scene& s) { s.holder->transform()->set_localScale({2, 2, 2}); }, {0, 0, 0}, 9},
        {"own transform moved", true, [](Scene& s) { s.boxObject->transform()->set_localPosition({7, 0, 0}); }, {0, 0, 0}, 6.5f},
        {"size changed", false, [](Scene& s) { s.box->size = {3, 1, 1}; }, {0, 0, 0}, 3.5f},
        {"centre changed", true, [](Scene& s) { s.box->center = {-2, 0, 0}; }, {0, 0, 0}, 2.5f},
        {"layer changed", false, [](Scene& s) { s.boxObject->set_layer(9); }, {0, 0, 0}, -1, ~(1 << 9)},
        {"layer changed in a body", true, [](Scene& s) { s.boxObject->set_layer(9); }, {0, 0, 0}, -1, ~(1 << 9)},
        {"made a trigger", false, [](Scene& s) { s.box->isTrigger = true; }, {0, 0, 0}, -1, Physics::AllLayers,
         QueryTriggerInteraction::Ignore},
        {"made a trigger in a body", true, [](Scene& s) { s.box->isTrigger = true; }, {0, 0, 0}, -1, Physics::AllLayers,
         QueryTriggerInteraction::Ignore},
        {"re-parented", false,
         [](Scene& s) {
             // Passing false keeps the local offset of 5, so the box jumps to the new parent's z =
             // -3 and the ray has to follow it there.
             auto* other = GameObject::Create("Other");
             other->transform()->set_position({0, 0, -3});
             s.boxObject->transform()->SetParent(other->transform(), false);
         },
         {0, 0, -3}, 4.5f},
        {"other parent moved after re-parenting", true,
         [](Scene& s) {
             // The box leaves the body's hierarchy, so from now on it has to follow this parent
             // and no longer the holder.
             auto* other = GameObject::Create("Other");
             s.boxObject->transform()->SetParent(other->transform(), false);
             other->transform()->set_position({0, 0, 4});
         },
         {0, 0, 4}, 4.5f},
        {"another collider added in front", false,
         [](Scene&) {
             auto* front = GameObject::Create("Front");
             // The sphere's radius is 0.5, so it takes over as nearest hit at 2 - 0.5 = 1.5.
             front->transform()->set_position({2, 0, 0});
             front->AddComponent<SphereCollider>();
         },
         {0, 0, 0}, 1.5f},
        // A sync in between takes the change first: what it marks must carry the later move.
        {"moved under another part of its body, which then moved", true,
         [](Scene& s) {
             auto* arm = GameObject::Create("Arm");
             arm->transform()->SetParent(s.holder->transform(), false);
             // Passing true keeps the world pose, so this re-parenting moves nothing by itself and
             // only the later move of the arm shifts the box.
             s.boxObject->transform()->SetParent(arm->transform(), true);
             Physics::SyncTransforms();
             arm->transform()->set_localPosition({0, 0, 2});
         },
         {0, 0, 2}, 4.5f},
        {"body's object put under a parent that then moved", true,
         [](Scene& s) {
             // The body's own local pose stays untouched here. Its world pose changes only through
             // the parent, so the move has to reach the body from above.
             auto* base = GameObject::Create("Base");
             s.holder->transform()->SetParent(base->transform(), false);
             Physics::SyncTransforms();
             base->transform()->set_position({0, 0, 3});
         },
         {0, 0, 3}, 4.5f},
        {"a parent shared with another body moved", true,
         [](Scene& s) {
             auto* base = GameObject::Create("Base");
             s.holder->transform()->SetParent(base->transform(), false);
             auto* other = GameObject::Create("OtherBody");
             other->transform()->SetParent(base->transform(), false);
             // Ten units up, the second body's sphere is out of the ray's path, so a hit can only
             // come from the box.
             other->transform()->set_localPosition({0, 10, 0});
             other->AddComponent<Rigidbody>()->set_isKinematic(true);
             other->AddComponent<SphereCollider>();
             Physics::SyncTransforms();
             base->transform()->set_position({0, 0, 3});
         },
         {0, 0, 3}, 4.5f},
        {"body disabled and enabled again, then moved", true,
         [](Scene& s) {
             // The sync after each switch makes the world take in both states, body gone and body
             // back. The final move then shows that the box follows its body again.
             auto* body = s.holder->GetComponent<Rigidbody>();
             body->set_enabled(false);
             Physics::SyncTransforms();
             body->set_enabled(true);
             Physics::SyncTransforms();
             s.holder->transform()->set_position({0, 0, 2});
         },
         {0, 0, 2}, 4.5f},
        {"made a trigger in a body, then the body moved", true,
         [](Scene& s) {
             // The ray uses Collide here, so the trigger is still hit, and it is found only if it
             // travels with the body.
             s.box->isTrigger = true;
             Physics::SyncTransforms();
             s.holder->transform()->set_position({0, 0, 2});
         },
         {0, 0, 2}, 4.5f},
        {"layer changed in a body, then changed back", true,
         [](Scene& s) {
             // The ray masks out layer 9, so it hits only if the second change also gets through
             // after the first was synced.
             s.boxObject->set_layer(9);
             Physics::SyncTransforms();
             s.boxObject->set_layer(0);
         },
         {0, 0, 0}, 4.5f, ~(1 << 9)},
        {"disabled", false, [](Scene& s) { s.box->set_enabled(false); }, {0, 0, 0}, -1},
        {"object deactivated", true, [](Scene& s) { s.boxObject->SetActive(false); }, {0, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        engine::testing::TestEngine engine;
        Scene s;
        s.holder = GameObject::Create("Holder");
        // Kinematic, so gravity does not pull the body off the ray's line during the steps.
        if (c.withBody) s.holder->AddComponent<Rigidbody>()->set_isKinematic(true);
        s.boxObject = GameObject::Create("Box");
        s.boxObject->transform()->SetParent(s.holder->transform(), false);
        s.boxObject->transform()->set_localPosition({5, 0, 0});
        s.box = s.boxObject->AddComponent<BoxCollider>();
        engine.StepFrame();
        ASSERT_NEAR(distance({0, 0, 0}), 4.5f, 1e-3f) << c.name;
        // By this query nothing has changed since the one before, so it covers the skipping of
        // unchanged colliders before the change is made.
        ASSERT_NEAR(distance({0, 0, 0}), 4.5f, 1e-3f) << c.name << ": a second query with nothing changed";
        c.change(s);
        EXPECT_NEAR(distance(c.rayFrom, c.mask, c.triggers), c.expected, 1e-3f) << c.name;
        engine.StepFrame();
        // A step must neither undo the change nor apply it a second time.
        EXPECT_NEAR(distance(c.rayFrom, c.mask, c.triggers), c.expected, 1e-3f) << c.name << ", after a step";
    }
}

// A sync reads only the static colliders whose transforms (or ancestors) changed, as listed by
// their marks: a move is seen whatever else happened to the list of statics since.
TEST(PhysicsQueryTest, AMovedStaticColliderIsSeenByTheNextQuery) {
    struct Scene {
        GameObject* parent;
        GameObject* a;  // two boxes on one object, at x = 5 and 6
        GameObject* b;
        GameObject* c;
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        Vector3 rayFrom;
        float expected;  // -1: a miss
    };
    // The boxes sit at z = 0, 4 and 8, each first hit at 4.5. Moving the parent by -6 brings B
    // from 4 to -2, and C, kept at 8 under its new parent, goes to 11 when that moves by 3. The
    // old-place row needs both of A's boxes gone: a second one left behind would be hit at 5.5.
    const Case cases[] = {
        {"an object with two colliders moved", [](Scene& s) { s.a->transform()->set_position({0, 0, 2}); }, {0, 0, 2}, 4.5f},
        {"the same, old place", [](Scene& s) { s.a->transform()->set_position({0, 0, 2}); }, {0, 0, 0}, -1},
        {"the last static moved, then one before it removed",
         [](Scene& s) {
             // No query runs between the move and the removal, so one sync has to deal with both.
             // The row after this one swaps the two.
             s.c->transform()->set_position({0, 0, 10});
             s.b->GetComponent<Collider>()->set_enabled(false);
         },
         {0, 0, 10}, 4.5f},
        {"one removed, then the last moved",
         [](Scene& s) {
             s.b->GetComponent<Collider>()->set_enabled(false);
             s.c->transform()->set_position({0, 0, 10});
         },
         {0, 0, 10}, 4.5f},
        {"the common parent moved", [](Scene& s) { s.parent->transform()->set_position({0, 0, -6}); }, {0, 0, -2}, 4.5f},
        {"moved under another parent that then moved",
         [](Scene& s) {
             auto* other = GameObject::Create("Other");
             s.c->transform()->SetParent(other->transform(), true);
             other->transform()->set_position({0, 0, 3});
         },
         {0, 0, 11}, 4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::TestEngine engine;
        Scene s;
        s.parent = GameObject::Create("Parent");
        // Makes an object at the given z and shifts its box to x = 5 through the collider's
        // centre, so the object itself stays at x = 0 and setting its position to (0, 0, z) moves
        // the box only along z.
        auto place = [&s](const char* name, float z) {
            auto* object = GameObject::Create(name);
            object->transform()->SetParent(s.parent->transform(), false);
            object->transform()->set_position({0, 0, z});
            auto* box = object->AddComponent<BoxCollider>();
            box->center = {5, 0, 0};
            return object;
        };
        s.a = place("A", 0);
        s.a->AddComponent<BoxCollider>()->center = {6, 0, 0};
        s.b = place("B", 4);
        s.c = place("C", 8);
        engine.StepFrame();
        RaycastHit hit;
        // Confirms the world is in sync before the change, so that what follows has to be picked
        // up as a change.
        ASSERT_TRUE(Physics::Raycast({0, 0, 8}, {1, 0, 0}, hit, 100));
        c.change(s);
        const bool found = Physics::Raycast(c.rayFrom, {1, 0, 0}, hit, 100);
        // The distance is read only on a hit, because the same hit object was already filled with
        // 4.5 by the query above.
        EXPECT_NEAR(found ? hit.distance : -1.0f, c.expected, 1e-3f);
        engine.StepFrame();
        const bool foundAfterStep = Physics::Raycast(c.rayFrom, {1, 0, 0}, hit, 100);
        EXPECT_NEAR(foundAfterStep ? hit.distance : -1.0f, c.expected, 1e-3f) << "after a step";
    }
}

// Only the colliders a change can concern look for their body again: those under a body that
// comes or goes, and those whose chain of parents changed anywhere on the way up.
TEST(ColliderTest, AColliderFindsItsBodyAfterEveryChangeAbove) {
    engine::testing::TestEngine engine;
    auto* carrier = GameObject::Create("Carrier");
    auto* carried = carrier->AddComponent<Rigidbody>();
    carried->set_isKinematic(true);
    auto* holder = GameObject::Create("Holder");
    auto* boxObject = GameObject::Create("Box");
    boxObject->transform()->SetParent(holder->transform(), false);
    auto* box = boxObject->AddComponent<BoxCollider>();
    engine.StepFrame();
    // Neither the box nor its parent has a body yet, so it starts as a static collider.
    EXPECT_EQ(box->attachedRigidbody(), nullptr);

    // The box's direct parent stays the same; the change is one level higher, so a check of the
    // direct parent alone would miss it.
    holder->transform()->SetParent(carrier->transform(), false);
    engine.StepFrame();
    EXPECT_EQ(box->attachedRigidbody(), carried) << "an ancestor moved under a body";
    holder->transform()->SetParent(nullptr, false);
    engine.StepFrame();
    EXPECT_EQ(box->attachedRigidbody(), nullptr) << "and out again";

    auto* own = holder->AddComponent<Rigidbody>();
    own->set_isKinematic(true);
    engine.StepFrame();
    EXPECT_EQ(box->attachedRigidbody(), own) << "a body added above";
    // Two bodies now stand above the box, own on the holder and carried on the carrier. The search
    // going up has to stop at the first.
    holder->transform()->SetParent(carrier->transform(), false);
    engine.StepFrame();
    EXPECT_EQ(box->attachedRigidbody(), own) << "the nearest body holds it";
    own->set_enabled(false);
    engine.StepFrame();
    EXPECT_EQ(box->attachedRigidbody(), carried) << "its body gone, the outer one takes it";
    RaycastHit hit;
    // The query has to report the same owner as the collider does, so the change of body has
    // reached the world as well.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody(), carried);
}

TEST(ColliderTest, BoundsClosestPointAndCompoundBodies) {
    engine::testing::TestEngine engine;
    auto* unit = GameObject::Create("Unit");
    unit->transform()->set_position({1, 2, 3});
    unit->transform()->set_localScale({2, 2, 2});
    auto* capsule = unit->AddComponent<CapsuleCollider>();
    capsule->radius = 0.5f;
    capsule->height = 2;
    Bounds b = capsule->bounds();
    // The scale of 2 turns radius 0.5 into 1 and height 2 into 4, so the half sizes are 1 and 2.
    // The closest point to x = 10 is then the side at 1 + 1 = 2.
    EXPECT_NEAR(b.extents.x, 1, 1e-4);
    EXPECT_NEAR(b.extents.y, 2, 1e-4);
    EXPECT_NEAR(capsule->ClosestPoint({10, 2, 3}).x, 2, 1e-4);
    // A point inside the capsule is returned unchanged.
    EXPECT_EQ(capsule->ClosestPoint({1, 2, 3}), Vector3(1, 2, 3));
    EXPECT_EQ(capsule->attachedRigidbody(), nullptr);

    // The capsule was there before the body, so this also checks that an existing collider is
    // taken over.
    auto* rb = unit->AddComponent<Rigidbody>();
    rb->set_useGravity(false);
    auto* child = GameObject::Create("Arm");
    child->transform()->SetParent(unit->transform(), false);
    // The parent's scale applies to the offset and the box alike: the arm is centred at x = 1 + 2
    // = 3 and spans 2 to 4. The capsule ends at x = 2, so the rays down at x = 3 can meet only the
    // arm.
    child->transform()->set_localPosition({1, 0, 0});
    auto* arm = child->AddComponent<BoxCollider>();
    engine.StepFrame();
    EXPECT_EQ(arm->attachedRigidbody(), rb);
    EXPECT_EQ(capsule->attachedRigidbody(), rb);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 10, 3}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider(), arm);
    EXPECT_EQ(hit.rigidbody(), rb);
    rb->set_velocity({0, 0, 1});
    engine.StepFrames(10);
    // Ten frames of 0.02 s at 1 m/s add 0.2 to the starting z of 3.
    EXPECT_NEAR(child->transform()->position().z, 3.2f, 1e-3) << "the child collider moves with the body";
    ASSERT_TRUE(Physics::Raycast({3, 10, 3.2f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider(), arm);
    // Only the body goes; the object and its colliders stay. After the next step the arm has no
    // owner but must still be hit where the body left it.
    Destroy(rb);
    engine.StepFrame();
    EXPECT_EQ(arm->attachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics::Raycast({3, 10, 3.2f}, {0, -1, 0}, hit)) << "a static collider now";
}

}  // namespace

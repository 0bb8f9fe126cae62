/*
 * Checks two drawing aids by the data they produce, without looking at pixels. Arrow tests record
 * the rays sent to Gizmos and compare their order, origins and directions. The bounds tests place
 * objects in a test engine, call SetBounds and read the resulting fields. Gizmo recording is
 * static state shared by the whole process, so the arrow fixture clears it before and after each
 * test.
 */
#include "debug/DrawBounds.h"
#include "debug/TavikGizmos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace game {
namespace {

using engine::Gizmos;
using engine::Vector3;

// Each axis is compared by itself, with a tolerance that absorbs float rounding.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class GizmoArrowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Gizmos::Reset();
        Gizmos::SetRecording(true);
    }
    void TearDown() override {
        // Recording is switched off again because the test of unrecorded drawing uses no fixture
        // and depends on finding it off.
        Gizmos::SetRecording(false);
        Gizmos::Reset();
    }
    static const std::vector<Gizmos::Ray>& Rays() { return Gizmos::recordedRays(); }
};

// An arrow is three rays in a fixed order: the shaft, then the two sides of the head. Both sides
// start at the tip, (1, 0, 0) + (0, 0, 4) = (1, 0, 4). With the default length 0.25 and angle 20
// degrees, each runs about 0.235 back and 0.086 sideways.
TEST_F(GizmoArrowTest, OneHeadAtTheTipPointsBackAtTheAngle) {
    TavikGizmos::DrawArrowGizmos({1, 0, 0}, {0, 0, 4});
    ASSERT_EQ(Rays().size(), 3u);
    ExpectNear(Rays()[0].from, {1, 0, 0});
    ExpectNear(Rays()[0].direction, {0, 0, 4});
    const float rad = 20 * 3.14159265f / 180;
    for (int i = 1; i <= 2; ++i) {
        ExpectNear(Rays()[i].from, {1, 0, 4});
        EXPECT_NEAR(Rays()[i].direction.magnitude(), 0.25f, 1e-4);
        EXPECT_NEAR(Rays()[i].direction.z, -0.25f * std::cos(rad), 1e-4);  // back along the shaft
        EXPECT_NEAR(std::abs(Rays()[i].direction.x), 0.25f * std::sin(rad), 1e-4);
    }
    // Opposite signs show that the two sides spread to either side of the shaft and do not
    // coincide.
    EXPECT_NEAR(Rays()[1].direction.x, -Rays()[2].direction.x, 1e-5);

    Gizmos::Reset();
    // The last argument is a float here and places the head as a fraction of the shaft: 0.5 of 4
    // is z = 2. An int in the same place, as in the next test, sets the spacing of repeated heads.
    TavikGizmos::DrawArrowGizmos({0, 0, 0}, {0, 0, 4}, 0.5f, 30.0f, 0.5f);
    ExpectNear(Rays()[1].from, {0, 0, 2});
    EXPECT_NEAR(Rays()[1].direction.magnitude(), 0.5f, 1e-4);
}

TEST_F(GizmoArrowTest, RepeatedHeadsAlongTheShaft) {
    struct Case {
        float length;
        int unit;
        std::vector<float> headsAt;  // along z
    };
    const Case cases[] = {
        {10, 0, {5}},        // unit 0 is half the length, in whole units: n = 2
        {1.5f, 0, {}},       // unit 0 left over: the shaft alone
        {10, 3, {10.0f / 3, 20.0f / 3}},  // n = 3, heads spread evenly, none at the tip
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        Gizmos::Reset();
        TavikGizmos::DrawArrowGizmos({0, 0, 0}, {0, 0, c.length}, 0.25f, 20.0f, c.unit);
        // The shaft is one ray and each head adds two, so one head makes 3 rays and two make 5.
        // The shaft is recorded even at length zero. The assertion guards the indexing in the next
        // line.
        ASSERT_EQ(Rays().size(), 1 + 2 * c.headsAt.size()) << c.length << " " << c.unit;
        for (std::size_t h = 0; h < c.headsAt.size(); ++h) ExpectNear(Rays()[1 + 2 * h].from, {0, 0, c.headsAt[h]});
    }
}

TEST_F(GizmoArrowTest, TheColourFormLeavesTheColourSet) {
    TavikGizmos::DrawArrowGizmos({0, 0, 0}, {0, 1, 0}, engine::Color::red());
    ASSERT_EQ(Rays().size(), 3u);
    ExpectNear(Rays()[1].from, {0, 1, 0});
    // A plain ray drawn afterwards comes out red as well, so a caller that needs another colour
    // has to set it again.
    Gizmos::DrawRay({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(Rays().back().color, engine::Color::red());
    EXPECT_EQ(Gizmos::color(), engine::Color::red());
}

TEST(GizmosTest, NothingIsKeptWithoutRecording) {
    Gizmos::Reset();
    Gizmos::DrawRay({0, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(Gizmos::recordedRays().empty());
}

TEST(DrawBoundsTest, RoundsCentreAndSizeHalfToEven) {
    engine::testing::TestEngine engine;
    auto* go = engine::GameObject::Create("Bounded");
    go->transform()->set_position({1, 0, 0});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->center = {0.5f, 2.5f, -2.5f};
    box->size = {1.5f, 3, 2.5f};
    // The child's box reaches from y = 9.5 to 10.5, far outside the parent's collider, so it is
    // easy to tell whether it was counted.
    auto* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(go->transform());
    child->transform()->set_position({1, 10, 0});
    auto mesh = std::make_shared<engine::Mesh>("Box");
    mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    mesh->RecalculateBounds();
    child->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh);
    child->AddComponent<engine::MeshRenderer>();
    auto* bounds = go->AddComponent<DrawBounds>();
    engine.StepFrame();

    bounds->SetBounds();
    // The child is not included yet: this is the collider alone, its centre offset by the object's
    // x of 1.
    ExpectNear(bounds->bounds.center, {1.5f, 2.5f, -2.5f});
    ExpectNear(bounds->relativeCenter, {0.5f, 2.5f, -2.5f});
    ExpectNear(bounds->relativeRoundedCenter, {0, 2, -2});
    // The world centre is rounded by itself: x = 1.5 becomes 2. Adding the rounded relative centre
    // to the position would give 1 + 0 = 1.
    ExpectNear(bounds->boundsRounded.center, {2, 2, -2});
    // Halves go to the even neighbour, so 1.5 and 2.5 both become 2.
    ExpectNear(bounds->size, {2, 3, 2});
    ExpectNear(bounds->boundsRounded.size(), {2, 3, 2});

    bounds->drawType = DrawBounds::DrawType::Children;
    bounds->SetBounds();
    EXPECT_NEAR(bounds->bounds.max().y, 10.5f, 1e-4);
}

TEST(DrawBoundsTest, AnObjectWithoutShapesHasEmptyBounds) {
    engine::testing::TestEngine engine;
    auto* go = engine::GameObject::Create("Empty");
    go->transform()->set_position({3, -4, 5});
    auto* bounds = go->AddComponent<DrawBounds>();
    bounds->SetBounds();
    ExpectNear(bounds->bounds.center, {0, 0, 0});
    ExpectNear(bounds->bounds.size(), {0, 0, 0});
    // Empty bounds lie at the world origin and not at the object, so the relative centre is the
    // origin minus the position (3, -4, 5).
    ExpectNear(bounds->relativeCenter, {-3, 4, -5});
}

}  // namespace
}  // namespace game

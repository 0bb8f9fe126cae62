/*
 * Checks a Catmull-Rom sampler against hand-written curve values, then the scene component built
 * on it and a trigger that passes the component on to followers. The sampler tests hand over
 * control transforms directly. The component tests build a root with children, whose positions
 * become control points, and step the engine so that changes reach the samples. Objects are
 * created inside the engine world that a test declares as its first local, so that world has to
 * exist before them.
 */
#include "UtilTestWorld.h"

#include "util/splines/CatmullRom.h"
#include "util/splines/ISpline.h"
#include "util/splines/Spline.h"
#include "util/splines/SplineTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Vector3;
using game::CatmullRom;
using Point = CatmullRom::CatmullRomPoint;

namespace {

struct SplineWorld {
    // Passing false builds the world without game data, which the spline code exercised here does
    // not need.
    utiltest::UtilWorld world{false};

    CatmullRom::Transforms Points(const std::vector<Vector3>& positions) {
        CatmullRom::Transforms points;
        for (const Vector3& position : positions) {
            auto* go = engine::GameObject::Create("Point");
            go->transform()->set_position(position);
            points.emplace_back(go->transform());
        }
        return points;
    }
};

// Hermite position of one segment, written out independently of the sampler.
Vector3 Hermite(Vector3 p0, Vector3 m0, Vector3 p1, Vector3 m1, float t) {
    // The weights are 1, 0, 0, 0 at t = 0 and 0, 0, 1, 0 at t = 1, so a segment starts on p0 and
    // ends on p1 whatever its tangents are.
    const float t2 = t * t, t3 = t2 * t;
    return p0 * (2 * t3 - 3 * t2 + 1) + m0 * (t3 - 2 * t2 + t) + p1 * (-2 * t3 + 3 * t2) + m1 * (t3 - t2);
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CatmullRomTest, OpenPathSamplesTable) {
    SplineWorld w;
    CatmullRom spline(w.Points({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}), 10, false);
    const auto& points = spline.GetPoints();
    // A wrong count ends the test here, because the rows below index up to 19.
    ASSERT_EQ(points.size(), 20u);
    // Segment 0 steps by 1/10 and stops one step short; segment 1 steps by 1/9 and ends on P2.
    const Vector3 p0(0, 0, 0), p1(10, 0, 0), p2(20, 0, 0);
    struct Row {
        size_t index;
        Vector3 expected;
    };
    // An inner point's tangent is half the span between its neighbours, while an end point uses
    // half of its single adjacent span. Row 5 has tangents 5 and 10 along x at t = 0.5, so x = 10
    // * 0.5 + 5 * 0.125 - 10 * 0.125 = 4.375, not the 5 of an even spacing.
    const Row rows[] = {
        {0, p0},
        {5, Hermite(p0, (p1 - p0) * 0.5f, p1, (p2 - p0) * 0.5f, 0.5f)},
        {9, Hermite(p0, (p1 - p0) * 0.5f, p1, (p2 - p0) * 0.5f, 0.9f)},
        {10, p1},
        {13, Hermite(p1, (p2 - p0) * 0.5f, p2, (p2 - p1) * 0.5f, 3.0f / 9.0f)},
        {19, p2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        ExpectNear(points[row.index].position, row.expected);
        // A straight path along +x: unit tangent along x, half-length normal to its side.
        ExpectNear(points[row.index].tangent, {1, 0, 0});
        ExpectNear(points[row.index].normal, {0, 0, 0.5f});
    }
    // Sample 9 lies short of P1 and sample 10 on it, so a total of 20 includes the gap between the
    // two segments.
    EXPECT_NEAR(spline.length, 20.0f, 1e-3f);
}

TEST(CatmullRomTest, TwoPointsVerticalAndClosedPaths) {
    SplineWorld w;
    // The single segment steps by 1/4 at resolution 5, which puts the first and last samples
    // exactly on the control points. Its length is sqrt(3 * 3 + 4 * 4) = 5.
    CatmullRom straight(w.Points({{1, 2, 3}, {4, 6, 3}}), 5, false);
    ASSERT_EQ(straight.GetPoints().size(), 5u);
    EXPECT_EQ(straight.GetPoints().front().position, Vector3(1, 2, 3));
    EXPECT_EQ(straight.GetPoints().back().position, Vector3(4, 6, 3));
    EXPECT_NEAR(straight.length, 5.0f, 1e-4f);

    // On a vertical path the normal is expected to be exactly zero, not NaN, and the tangent stays
    // a unit vector.
    CatmullRom vertical(w.Points({{0, 0, 0}, {0, 5, 0}, {0, 10, 0}}), 4, false);
    for (const Point& point : vertical.GetPoints()) {
        EXPECT_EQ(point.normal, Vector3::zero());
        ExpectNear(point.tangent, {0, 1, 0});
    }

    // Closing adds a segment from the last control point back to the first: 3 points give 3
    // segments of 4 samples. Index 4 starts the second segment and index 11 ends on the first
    // control point again.
    CatmullRom loop(w.Points({{0, 0, 0}, {10, 0, 0}, {5, 0, 8}}), 4, true);
    ASSERT_EQ(loop.GetPoints().size(), 12u);
    ExpectNear(loop.GetPoints().back().position, {0, 0, 0});
    ExpectNear(loop.GetPoints()[4].position, {10, 0, 0});
}

TEST(CatmullRomTest, ArgumentErrors) {
    SplineWorld w;
    const auto one = w.Points({{0, 0, 0}});
    const auto two = w.Points({{0, 0, 0}, {1, 0, 0}});
    // EXPECT_THROW cannot compare the message, hence the explicit try block. FAIL returns from the
    // test when no exception arrives.
    try {
        CatmullRom bad(one, 10, false);
        FAIL() << "one control point accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Catmull Rom Error: Too few control points or resolution too small");
    }
    // The final segment of an open path steps by 1 / (resolution - 1), so resolution 1 would
    // divide by zero.
    EXPECT_THROW(CatmullRom(two, 1, false), std::invalid_argument);
    CatmullRom::Transforms withMissing = two;
    // The constructor rejects a list with a null entry, whereas Update drops destroyed transforms
    // and carries on.
    withMissing.emplace_back(nullptr);
    EXPECT_THROW(CatmullRom(withMissing, 4, false), std::invalid_argument);

    CatmullRom spline(two, 4, false);
    try {
        spline.Update(CatmullRom::Transforms{});
        FAIL() << "empty control points accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid control points");
    }
    // A rejected update has to leave the settings as they were, so the resolution still reads 4.
    EXPECT_THROW(spline.Update(1, false), std::invalid_argument);
    EXPECT_EQ(spline.resolution(), 4);
}

TEST(CatmullRomTest, UpdateSkipsMissingTransforms) {
    SplineWorld w;
    auto points = w.Points({{0, 0, 0}, {5, 0, 5}, {10, 0, 0}});
    CatmullRom spline(points, 4, false);
    // Destroying the object empties the handle in points without shortening the list. Update
    // leaves that entry out of its own control points, so 2 points, one segment and 4 samples
    // remain.
    engine::DestroyImmediate(points[1]->gameObject());
    spline.Update(points);
    ASSERT_EQ(spline.controlPoints().size(), 2u);
    ASSERT_EQ(spline.GetPoints().size(), 4u);
    EXPECT_EQ(spline.GetPoints().back().position, Vector3(10, 0, 0));

    // None left: the control points empty, the samples stay, settings changes do nothing.
    const std::vector<Point> before = spline.GetPoints();
    engine::DestroyImmediate(points[0]->gameObject());
    engine::DestroyImmediate(points[2]->gameObject());
    spline.Update(points);
    EXPECT_TRUE(spline.controlPoints().empty());
    EXPECT_EQ(spline.GetPoints(), before);
    // Resolution 1 throws while there are control points; with none left the call neither throws
    // nor stores it.
    spline.Update(1, true);
    EXPECT_EQ(spline.resolution(), 4);
}

TEST(CatmullRomTest, CloserPointAndNullPoint) {
    SplineWorld w;
    // Resolution 2 leaves just the two end points as samples. From (9, 3, 0) the squared distances
    // are 90 and 10, so the second wins; from (5, 3, 0) both are 34.
    CatmullRom spline(w.Points({{0, 0, 0}, {10, 0, 0}}), 2, false);
    EXPECT_EQ(CatmullRom::GetCloserPoint(nullptr, {1, 1, 1}), Point{});
    EXPECT_TRUE(Point{}.IsNull());
    // The null check has a tolerance: 1e-6 from the origin still counts as null, 0.01 does not.
    EXPECT_TRUE(Point({1e-6f, 0, 0}, {}, {}).IsNull());
    EXPECT_FALSE(Point({0.01f, 0, 0}, {}, {}).IsNull());
    EXPECT_EQ(CatmullRom::GetCloserPoint(&spline, {9, 3, 0}).position, Vector3(10, 0, 0));
    // Equal distances: the earlier sample.
    EXPECT_EQ(CatmullRom::GetCloserPoint(&spline, {5, 3, 0}).position, Vector3(0, 0, 0));
}

// Records what a trigger hands over. The call count tells "not called" apart from "called with
// null".
struct Follower : engine::Behaviour, game::ISpline {
    engine::Ref<game::Spline> received;
    int calls = 0;
    void SetSpline(game::Spline* spline) override {
        received = spline;
        ++calls;
    }
};

// Builds a root whose children supply the further control points. The children and the resolution
// are set before UpdateSpline, so the samples can be read without stepping a frame.
struct SplineObject {
    engine::GameObject* root = engine::GameObject::Create("Spline");
    game::Spline* spline = nullptr;

    explicit SplineObject(const std::vector<Vector3>& children, int resolution = 10) {
        for (const Vector3& position : children) AddChild(position);
        auto* added = root->AddComponent<game::Spline>();
        added->resolution = resolution;
        added->UpdateSpline();
        spline = added;
    }
    void AddChild(Vector3 position) {
        auto* child = engine::GameObject::Create("Child");
        child->transform()->SetParent(root->transform());
        child->transform()->set_position(position);
    }
};

TEST(SplineTest, WithoutChildrenEveryQueryIsNeutral) {
    SplineWorld w;
    // The root alone is one control point and a sampler needs two, so none is built. The -1 lies
    // outside the 0 to 1 of a real progression, so callers can tell the cases apart.
    SplineObject s({});
    w.world.engine.StepFrames(2);
    EXPECT_EQ(s.spline->sampler(), nullptr);
    EXPECT_EQ(s.spline->GetPoints(), nullptr);
    EXPECT_EQ(s.spline->GetPointIndex(Point{}), -1);
    EXPECT_FALSE(s.spline->IsLastPoint(Point{}));
    EXPECT_EQ(s.spline->GetSplineProgression({1, 0, 0}), -1);
    EXPECT_EQ(s.spline->GetCloserPosition({1, 2, 3}), Vector3::zero());
    EXPECT_EQ(s.spline->GetLastPoint(), s.root->transform());
}

TEST(SplineTest, ChildrenAreControlPointsAndFollowChanges) {
    SplineWorld w;
    // The root counts as the first control point: two children give 2 segments of 10 samples, and
    // the third child added below raises that to 30.
    SplineObject s({{10, 0, 0}, {20, 0, 0}}, 10);
    ASSERT_NE(s.spline->GetPoints(), nullptr);
    EXPECT_EQ(s.spline->GetPoints()->size(), 20u);

    s.AddChild({20, 0, 10});
    w.world.engine.StepFrame();
    ASSERT_EQ(s.spline->transformPoints().size(), 4u);
    EXPECT_EQ(s.spline->GetPoints()->size(), 30u);
    ExpectNear(s.spline->GetPoints()->back().position, {20, 0, 10});

    // Samples follow the control transforms every frame.
    s.root->transform()->GetChild(2)->set_position({30, 0, 10});
    w.world.engine.StepFrame();
    ExpectNear(s.spline->GetPoints()->back().position, {30, 0, 10});

    // Without per-frame updates a new child still rebuilds the path.
    s.spline->update = false;
    s.AddChild({40, 0, 10});
    w.world.engine.StepFrame();
    ExpectNear(s.spline->GetPoints()->back().position, {40, 0, 10});
}

TEST(SplineTest, ProgressionIndexAndLastPoint) {
    SplineWorld w;
    SplineObject s({{10, 0, 0}}, 2);
    // This refers to the spline's own samples, so it is used before the next StepFrame, which
    // resamples the path.
    const auto& points = *s.spline->GetPoints();
    ASSERT_EQ(points.size(), 2u);
    // Positions beyond either end take the nearest end sample, so the result stays within 0 to 1.
    EXPECT_FLOAT_EQ(s.spline->GetSplineProgression({-3, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(s.spline->GetSplineProgression({12, 1, 0}), 1.0f);
    // Equidistant from both samples: the earlier one.
    EXPECT_FLOAT_EQ(s.spline->GetSplineProgression({5, 3, 0}), 0.0f);
    EXPECT_EQ(s.spline->GetPointIndex(points[1]), 1);
    EXPECT_TRUE(s.spline->IsLastPoint(points[1]));
    EXPECT_FALSE(s.spline->IsLastPoint(points[0]));
    EXPECT_FALSE(s.spline->IsLastPoint(Point({7, 7, 7}, {}, {})));

    SplineObject finer({{10, 0, 0}, {20, 0, 0}}, 10);
    // The nearest sample is index 10 at (10, 0, 0). Its index share would be 10 / 19 = 0.526,
    // outside the tolerance; the expected 0.5 is the distance along the path, 10 of 20.
    const float halfway = finer.spline->GetSplineProgression({10, 5, 0});
    EXPECT_NEAR(halfway, 0.5f, 0.02f);

    // A path of no length away from the origin (at the origin it equals the default point).
    SplineObject collapsed({{0, 0, 0}}, 4);
    collapsed.root->transform()->set_position({3, 0, 0});
    collapsed.root->transform()->GetChild(0)->set_position({3, 0, 0});
    w.world.engine.StepFrame();
    // With a total length of 0 the distance share would be 0 / 0, and a NaN would fail this
    // comparison.
    EXPECT_EQ(collapsed.spline->GetSplineProgression({4, 0, 0}), 0.0f);
}

TEST(SplineTest, TriggerHandsItsSplineToFollowers) {
    SplineWorld w;
    SplineObject s({{10, 0, 0}});
    auto* triggerObject = engine::GameObject::Create("Trigger");
    auto* trigger = triggerObject->AddComponent<game::SplineTrigger>();

    // Without a body: the collider's object and its parents.
    auto* parent = engine::GameObject::Create("Parent");
    auto* parentFollower = parent->AddComponent<Follower>();
    auto* child = engine::GameObject::Create("Collider");
    child->transform()->SetParent(parent->transform());
    auto* childFollower = child->AddComponent<Follower>();
    auto* collider = child->AddComponent<engine::SphereCollider>();

    // The overlap callback is called directly, so no physics step or real contact is needed.
    trigger->OnOverlapEnter(collider);
    EXPECT_EQ(parentFollower->calls, 0) << "no spline, nothing handed";
    trigger->spline = s.spline;
    trigger->OnOverlapEnter(collider);
    EXPECT_EQ(parentFollower->received.Get(), s.spline);
    EXPECT_EQ(childFollower->received.Get(), s.spline);

    // With a body: the body's object and its children, not the parents.
    auto* holder = engine::GameObject::Create("Holder");
    auto* holderFollower = holder->AddComponent<Follower>();
    auto* bodyObject = engine::GameObject::Create("Body");
    bodyObject->transform()->SetParent(holder->transform());
    bodyObject->AddComponent<engine::Rigidbody>();
    auto* limb = engine::GameObject::Create("Limb");
    limb->transform()->SetParent(bodyObject->transform());
    auto* limbFollower = limb->AddComponent<Follower>();
    auto* limbCollider = limb->AddComponent<engine::SphereCollider>();
    trigger->OnOverlapEnter(limbCollider);
    EXPECT_EQ(limbFollower->calls, 1);
    EXPECT_EQ(holderFollower->calls, 0);
}

}  // namespace

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

Camera* MakeCamera(bool orthographic, Vector3 position, Vector3 euler) {
    auto* go = GameObject::Create("Camera");
    go->set_tag("MainCamera");
    go->transform()->set_position(position);
    go->transform()->set_eulerAngles(euler);
    auto* camera = go->AddComponent<Camera>();
    camera->orthographic = orthographic;
    return camera;
}

struct ProjectionCase {
    bool orthographic;
    Vector3 position;
    Vector3 euler;
};

class CameraProjection : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(CameraProjection, WorldToScreenAndBackThroughTheRay) {
    engine::testing::TestEngine engine;
    const auto& c = GetParam();
    Camera* camera = MakeCamera(c.orthographic, c.position, c.euler);
    const Transform* t = camera->transform();

    // The centre of view lands at the screen centre, at its distance along the view.
    const Vector3 ahead = t->position() + t->forward() * 10.0f;
    ExpectNear(camera->WorldToScreenPoint(ahead), Vector3(540, 960, 10));

    for (Vector3 local : {Vector3(1.5f, -2, 7), Vector3(-3, 4, 25), Vector3(0.2f, 0.1f, 2)}) {
        const Vector3 world = t->position() + t->rotation() * local;
        const Vector3 screen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, local.z, 1e-3f);
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 2e-3f);
        // The ray through the screen point passes through the world point.
        const Ray ray = camera->ScreenPointToRay(screen);
        const Vector3 toPoint = world - ray.origin;
        const Vector3 closest = ray.origin + ray.direction() * Vector3::Dot(toPoint, ray.direction());
        ExpectNear(closest, world, 2e-3f);
        ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 2e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(PerspectiveAndOrthographic, CameraProjection,
                         ::testing::Values(ProjectionCase{false, {0, 0, 0}, {0, 0, 0}},
                                           ProjectionCase{false, {3, 10, -8}, {40, 30, 0}},
                                           ProjectionCase{true, {0, 0, 0}, {0, 0, 0}},
                                           ProjectionCase{true, {-2, 5, 1}, {90, 0, 0}}));

TEST(CameraTest, LeftHandedAxesAndScreenFacts) {
    engine::testing::TestEngine engine;
    Camera* camera = MakeCamera(false, Vector3::zero(), Vector3::zero());
    EXPECT_EQ(camera->pixelWidth(), Screen::width());
    EXPECT_NEAR(camera->aspect(), 1080.0f / 1920.0f, 1e-6f);
    // +X is to the right and +Y up on screen; behind the camera the depth is negative.
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 10}).x, 540);
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 10}).y, 960);
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0);
    // The top edge of the view at distance d is at d * tan(fov / 2).
    const float top = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    EXPECT_NEAR(camera->WorldToViewportPoint({0, top, 10}).y, 1.0f, 1e-4f);
    camera->orthographic = true;
    EXPECT_NEAR(camera->WorldToViewportPoint({0, 5, 3}).y, 1.0f, 1e-4f);

    auto target = std::make_shared<RenderTexture>(256, 128, 0);
    camera->targetTexture = target;
    EXPECT_EQ(camera->pixelWidth(), 256);
    EXPECT_NEAR(camera->aspect(), 2.0f, 1e-6f);
}

TEST(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    engine::testing::TestEngine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    auto* untagged = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera(false, {}, {});
    Camera* second = MakeCamera(false, {}, {});
    EXPECT_EQ(Camera::main(), first);
    first->set_enabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_EQ(Camera::allCameras().front(), untagged);
}

TEST(FrustumTest, PlanesFaceInwardAndBoxesAreCulledOnlyWhenWhollyOutside) {
    engine::testing::TestEngine engine;
    Camera* camera = MakeCamera(false, Vector3::zero(), Vector3::zero());
    camera->farClipPlane = 100;
    auto planes = GeometryUtility::CalculateFrustumPlanes(*camera);
    const Vector3 inside(0, 0, 50);
    for (auto& p : planes) EXPECT_GT(p.GetDistanceToPoint(inside), 0);
    EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, 0.3f}), 0, 1e-3f);  // near
    EXPECT_NEAR(planes[5].GetDistanceToPoint({0, 0, 100}), 0, 1e-2f);   // far

    struct Case {
        Bounds box;
        bool visible;
    } cases[] = {
        {Bounds({0, 0, 10}, {1, 1, 1}), true},    {Bounds({0, 0, -10}, {1, 1, 1}), false},  // behind
        {Bounds({0, 0, 150}, {1, 1, 1}), false},                                            // beyond far
        {Bounds({100, 0, 10}, {1, 1, 1}), false},                                           // far right
        {Bounds({0, 0, 0}, {2, 2, 2}), true},                                               // straddles the near plane
        {Bounds({0, 0, 100}, {1, 1, 20}), true},                                            // straddles the far plane
    };
    for (auto& c : cases) EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, c.box), c.visible) << c.box.center.z;
}

TEST(FrustumTest, RendererVisibilityFollowsTheMainCamera) {
    engine::testing::TestEngine engine;
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetTriangles({0, 2, 1});
    auto* go = GameObject::Create("Thing");
    go->AddComponent<MeshFilter>()->set_sharedMesh(mesh);
    auto* renderer = go->AddComponent<MeshRenderer>();
    go->transform()->set_position({0, 0, 10});
    EXPECT_FALSE(renderer->isVisible());  // no main camera
    MakeCamera(false, Vector3::zero(), Vector3::zero());
    EXPECT_TRUE(renderer->isVisible());
    go->transform()->set_localScale({4, 4, 4});
    ExpectNear(renderer->bounds().size(), Vector3(4, 4, 0));
    go->transform()->set_position({0, 0, -10});
    EXPECT_FALSE(renderer->isVisible());
}

}  // namespace

/*
 * Checks the slice cutter when its mesh comes from a scene object, and the demo component that
 * draws the cut. A cutter built from a transform takes planes in world space but returns line
 * points in the object's local space, so the results are mapped back before they are compared.
 * Further tests cover a source that is destroyed, an object without a mesh, and the wireframe
 * child whose mesh the demo refills as frames pass.
 */
#include "carving/slicing/SliceCutter.h"
#include "carving/slicing/SliceCutterDemo.h"

#include "CarvingWorld.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace game::SliceCutting {
namespace {

using carving_test::CarvingWorld;

class SliceCutterSourceTest : public CarvingWorld {
protected:
    // A cube turned about x and stretched along its local y.
    engine::GameObject* MakeCube() {
        engine::GameObject* cube = engine::GameObject::Create("Cube");
        cube->transform()->set_position({1, 2, 0.3f});
        cube->transform()->set_eulerAngles({30, 20, 0});
        // The unequal scale is the point of this cube: a plane normal then no longer transforms
        // like a direction, so inverting the transform on the normal alone would tilt the plane.
        cube->transform()->set_localScale({1, 3, 0.5f});
        cube->AddComponent<engine::MeshFilter>()->set_sharedMesh(CubeMesh());
        return cube;
    }
};

TEST_F(SliceCutterSourceTest, WorldPlaneMapsOntoTheSameSurfaceUnderNonUniformScale) {
    const engine::Transform& t = *MakeCube()->transform();
    const engine::Plane world(engine::Vector3{0.2f, 0.1f, 1}, engine::Vector3{1.1f, 2, 0.4f});
    const engine::Plane local = SliceCutter::ToLocalPlane(world, t);
    EXPECT_NEAR(local.normal.magnitude(), 1.0f, 1e-5f);
    // Points spread over the local plane land on the world plane.
    const engine::Vector3 onLocal = local.ClosestPointOnPlane(engine::Vector3::zero());
    // u and v span the local plane. Crossing with the x axis works because this normal isn't
    // parallel to it; a parallel one would give a zero vector.
    const engine::Vector3 u = engine::Vector3::Cross(local.normal, engine::Vector3{1, 0, 0}).normalized();
    const engine::Vector3 v = engine::Vector3::Cross(local.normal, u);
    for (float a : {-1.0f, 0.0f, 2.0f}) {
        for (float b : {-2.0f, 0.5f, 1.0f}) {
            const engine::Vector3 p = t.TransformPoint(onLocal + u * a + v * b);
            EXPECT_NEAR(world.GetDistanceToPoint(p), 0.0f, 1e-4f) << a << "," << b;
        }
    }
}

TEST_F(SliceCutterSourceTest, CutOfATransformedObjectLiesInTheWorldPlane) {
    engine::GameObject* cube = MakeCube();
    SliceCutter cutter(cube->transform(), nullptr);
    ASSERT_TRUE(cutter.hasSource());
    const LineMesh& lines = cutter.ClipAlongPlane(engine::Vector3{0, 0, 1}, engine::Vector3{0, 0, 0.4f}, true);
    ASSERT_GE(lines.vertices.size(), 3u);
    for (const engine::Vector3& p : lines.vertices) {
        EXPECT_NEAR(cube->transform()->TransformPoint(p).z, 0.4f, 1e-4f);
    }

    engine::Destroy(cube);
    // Destroy is deferred, so a frame has to pass before the cutter can find its source gone.
    engine.StepFrame();
    EXPECT_TRUE(cutter.ClipAlongPlane(engine::Vector3{0, 0, 1}, engine::Vector3::zero(), true).vertices.empty())
        << "a cutter whose source is gone cuts nothing";
}

TEST_F(SliceCutterSourceTest, ObjectWithoutAMeshGivesEmptyCuts) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    SliceCutter cutter(bare->transform(), nullptr);
    EXPECT_FALSE(cutter.hasSource());
    EXPECT_TRUE(cutter.ClipAlongPlane(engine::Plane(engine::Vector3{0, 0, 1}, 0.0f), false).lineIndices.empty());
}

TEST_F(SliceCutterSourceTest, DemoShowsTheLiveSectionOnItsWireframeChild) {
    engine::GameObject* cube = engine::GameObject::Create("Cube");
    cube->AddComponent<engine::MeshFilter>()->set_sharedMesh(CubeMesh());
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
    cube->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(material);
    auto* demo = cube->AddComponent<SliceCutterDemo>();
    engine::GameObject* plane = engine::GameObject::Create("Plane");
    demo->planeTransform = plane->transform();
    engine.StepFrame();

    engine::Transform* wireframe = cube->transform()->Find("wireframe");
    ASSERT_NE(wireframe, nullptr);
    EXPECT_EQ(wireframe->GetComponent<engine::MeshFilter>()->sharedMesh(), demo->lineMesh());
    EXPECT_EQ(wireframe->GetComponent<engine::MeshRenderer>()->sharedMaterial(), material);
    // Holding the pointer keeps the first mesh alive, so the later comparison shows that the demo
    // refills this mesh and doesn't swap in a new one.
    const std::shared_ptr<engine::Mesh> shown = demo->lineMesh();
    EXPECT_EQ(shown->vertexCount(), 8);
    // Line topology takes two indices per segment: 16 indices are 8 segments, and a closed ring of
    // 8 segments has 8 points.
    EXPECT_EQ(shown->GetIndexCount(), 16);
    EXPECT_EQ(shown->GetTopology(), engine::MeshTopology::Lines);

    plane->transform()->set_position({0, 0, 2});  // past the cube: nothing to show
    engine.StepFrame();
    EXPECT_EQ(demo->lineMesh(), shown) << "the same mesh object every frame";
    EXPECT_EQ(shown->vertexCount(), 0);
}

}  // namespace
}  // namespace game::SliceCutting

/*
 * Exercises a carvable slab from start-up to destruction inside a stepped engine. Carvers queue
 * records on the registered areas; an enabled area works through its queue on every second frame,
 * rebuilding the wall mesh, refreshing the collider once for the batch and painting the mask. The
 * tests therefore separate what is pending after one frame from what has changed after two. Vertex
 * counts, the collider stamp and the mask's draw records serve as evidence of each step.
 */
#include "carving/CarvableArea.h"

#include "carving/CarvableAreaRenderer.h"
#include "carving/SphereCarver.h"
#include "CarvingWorld.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::carving_test {
namespace {

class CarvableAreaTest : public CarvingWorld {
protected:
    // A circle carver that carves only when asked.
    static SphereCarver* MakeCarver(float diameter = 0.6f, CarveType type = CarveType::Substract) {
        auto* carver = engine::GameObject::Create("Carver")->AddComponent<SphereCarver>();
        carver->carveExecution = CarveExecution::Manual;
        carver->diameter = diameter;
        carver->clipType = type;
        return carver;
    }
};

TEST_F(CarvableAreaTest, StartUpBuildsBlocksWallsColliderAndFaceQuad) {
    // A 10 by 10 by 1 slab centred on (5, 5, 0.5) has its lowest corner at the world origin, and
    // start-up moves the transform to that corner, hence the zeros below.
    CarvableArea* area = MakeSlab({5, 5, 0.5f}, {10, 10, 1});
    // Two box colliders with a sphere between them show that neither a second collider of the same
    // type nor one of another type survives start-up.
    area->gameObject()->AddComponent<engine::BoxCollider>();
    area->gameObject()->AddComponent<engine::SphereCollider>();
    area->gameObject()->AddComponent<engine::BoxCollider>();
    EXPECT_NE(area->GetComponent<CarvableAreaRenderer>(), nullptr) << "every area carries its mask renderer";
    engine.StepFrame();

    EXPECT_EQ(CarvableArea::Carvables().size(), 1u);
    EXPECT_EQ(area->resolutionX(), 10);
    EXPECT_EQ(area->resolutionY(), 10);
    EXPECT_TRUE(area->gameObject()->GetComponents<engine::Collider>().empty()) << "every collider of the slab goes";
    const engine::Vector3 origin = area->transform()->position();
    EXPECT_FLOAT_EQ(origin.x, 0.0f);
    EXPECT_FLOAT_EQ(origin.y, 0.0f);
    EXPECT_FLOAT_EQ(origin.z, 0.0f);
    EXPECT_FLOAT_EQ(area->GetBounds().max().x, 10.0f);
    EXPECT_FLOAT_EQ(area->GetBounds().max().z, 1.0f);

    const engine::Mesh& edge = *area->edgeMesh();
    // 100 blocks with 8 vertices each make 800, and 24 indices each make 2400.
    EXPECT_EQ(edge.vertexCount(), 800);
    EXPECT_EQ(edge.GetIndexCount(), 2400);
    EXPECT_EQ(edge.indexFormat(), engine::IndexFormat::UInt32);
    EXPECT_EQ(edge.uv().size(), 800u);
    engine::MeshCollider* collider = area->meshCollider();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->gameObject()->name, "EdgeVisual");
    EXPECT_EQ(collider->sharedMesh, area->edgeMesh());
    // The stamp reads 1 after the start-up build; the carving tests compare against this to count
    // refreshes.
    EXPECT_EQ(ColliderStamp(*area), 1u);

    engine::GameObject* face = area->faceVisual();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->name, "FaceVisual");
    EXPECT_EQ(face->transform()->parent(), area->transform());
    EXPECT_NEAR(face->transform()->lossyScale().x, 1.0f, 1e-5f) << "the quad is laid out in world units";
    EXPECT_EQ(area->faceMesh()->vertexCount(), 4);
    EXPECT_FLOAT_EQ(area->faceMesh()->vertices()[2].x, 10.0f);
    // The two triangles share the diagonal from vertex 1 to vertex 3, and vertex 2, at x = 10, is
    // the corner on the far side.
    EXPECT_EQ(area->faceMesh()->triangles(), (std::vector<int>{0, 1, 3, 3, 1, 2}));

    // The renderer's own copy gets the mask; the shared face material is left untouched.
    auto* faceRenderer = face->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(faceRenderer->sharedMaterial(), nullptr);
    EXPECT_TRUE(faceRenderer->IsInstanced(0));
    const std::shared_ptr<engine::RenderTexture>& mask = area->carvableRenderer()->GetRenderTexture();
    EXPECT_EQ(faceRenderer->material()->GetTexture("_CarvableMaskTexture"), mask);
    EXPECT_EQ(area->carvableFaceMaterial->GetTexture("_CarvableMaskTexture"), nullptr);
    EXPECT_EQ(area->carvableFaceMaterial->shader()->name, "Morvane/CarvableRenderer");
    EXPECT_EQ(mask->width(), 1024);
    EXPECT_EQ(mask->depth(), 0);
    // The mask starts white and without draw records, so every record that a later test finds
    // comes from a carve.
    EXPECT_EQ(mask->ReadPixel(0, 0), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(mask->ReadPixel(1023, 700), engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(mask->draws().empty());
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
}

TEST_F(CarvableAreaTest, EdgePhysicMaterialIsTheSurfaceOfTheWalls) {
    auto bouncy = std::make_shared<engine::PhysicMaterial>();
    bouncy->bounciness = 1;
    // Maximum takes the larger bounciness of the two touching surfaces, so the wall's 1 holds
    // although the ball sets no material of its own.
    bouncy->bounceCombine = engine::PhysicMaterialCombine::Maximum;
    CarvableArea* bouncyArea = MakeSlab({2.5f, 2.5f, 0.5f}, {5, 5, 1});
    bouncyArea->edgePhysicMaterial = bouncy;
    // The slabs span x = 0 to 5 and x = 10 to 15, so each ball falls on the middle of its own slab
    // and cannot meet the other.
    CarvableArea* plainArea = MakeSlab({12.5f, 2.5f, 0.5f}, {5, 5, 1});
    // Balls dropped onto the top walls (y = 5) of both slabs.
    auto dropBall = [](float x) {
        engine::GameObject* ball = engine::GameObject::Create("Ball");
        ball->transform()->set_position({x, 7.5f, 0.5f});
        ball->AddComponent<engine::SphereCollider>()->radius = 0.25f;
        return ball->AddComponent<engine::Rigidbody>();
    };
    engine::Rigidbody* onBouncy = dropBall(2.5f);
    engine::Rigidbody* onPlain = dropBall(12.5f);
    engine.StepFrame();
    // The areas took the material over during the frame above, when their edge colliders were
    // built; the fields had to be set before it.
    EXPECT_EQ(bouncyArea->meshCollider()->sharedMaterial, bouncy);
    EXPECT_EQ(plainArea->meshCollider()->sharedMaterial, nullptr);

    float topAfterImpact[2] = {0, 0};
    bool hit[2] = {false, false};
    engine::Rigidbody* balls[2] = {onBouncy, onPlain};
    for (int frame = 0; frame < 120; ++frame) {
        engine.StepFrame();
        for (int i = 0; i < 2; ++i) {
            // A resting ball has its centre at 5 + 0.25 = 5.25, so dropping below 5.4 means that
            // it has reached the wall. The maximum is tracked only from then on, otherwise the
            // drop height of 7.5 would win for both balls.
            hit[i] = hit[i] || balls[i]->position().y < 5.4f;
            if (hit[i]) topAfterImpact[i] = std::max(topAfterImpact[i], balls[i]->position().y);
        }
    }
    EXPECT_GT(topAfterImpact[0], 7.0f) << "the bouncy wall returns the ball near its drop height";
    EXPECT_LT(topAfterImpact[1], 5.4f) << "the default wall keeps it";
    EXPECT_GT(onPlain->position().y, 5.1f) << "it rests on the wall rather than falling through";
}

TEST_F(CarvableAreaTest, OwnRendererMaterialsAreTakenOverAndTheRendererDisabled) {
    auto faceShader = engine::Shader::Find("Morvane/CarvableRenderer");
    auto plain = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));

    // Three slabs cover the choices: a renderer whose material can take the mask, a renderer whose
    // material cannot, and a forced face material that cannot.
    CarvableArea* masked = MakeUnitSlab();
    auto* own = masked->gameObject()->AddComponent<engine::MeshRenderer>();
    own->set_sharedMaterial(std::make_shared<engine::Material>(faceShader));
    CarvableArea* unmasked = MakeUnitSlab();
    unmasked->gameObject()->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(plain);
    CarvableArea* forced = MakeUnitSlab();
    forced->overrideFaceMaterial = true;
    forced->carvableFaceMaterial = plain;
    engine.StepFrame();

    EXPECT_FALSE(own->enabled());
    // A material with the mask property serves both faces and walls.
    EXPECT_EQ(masked->carvableFaceMaterial, own->sharedMaterial());
    EXPECT_EQ(masked->carvableEdgeMaterial, own->sharedMaterial());
    // Walls need no mask, so the plain material is kept for them even though the face gets a new
    // one.
    EXPECT_EQ(unmasked->carvableEdgeMaterial, plain);
    EXPECT_EQ(unmasked->carvableFaceMaterial->shader(), faceShader) << "no mask property: a face material is made";
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning,
                                      "CarvableFaceMaterial doesn't have the _CarvableMaskTexture property!"));
    // Setting the override does not spare a material without the mask property: it is replaced
    // too.
    EXPECT_EQ(forced->carvableFaceMaterial->shader(), faceShader);
}

TEST_F(CarvableAreaTest, MissingShadersLeaveTheFaceBareAndTheMaskUnpainted) {
    // Both shaders go before the first frame, so start-up finds no face shader and the later carve
    // finds no brush.
    engine::Shader::Unregister("Morvane/CarvableRenderer");
    engine::Shader::Unregister("Unlit/CarvableBrush");
    CarvableArea* area = MakeUnitSlab();
    SphereCarver* carver = MakeCarver();
    engine.StepFrame();
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "Can't find CarvableRenderer shader!"));
    EXPECT_EQ(area->carvableFaceMaterial, nullptr);
    EXPECT_EQ(area->faceVisual()->GetComponent<engine::MeshRenderer>()->sharedMaterial(), nullptr);

    carver->Carve(engine::Vector3{2.5f, 2.5f, 0});
    // Two frames are enough to include a processing frame, wherever the area's frame counter
    // stands.
    engine.StepFrames(2);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "Can't find CarvableBrush shader!"));
    // 24 untouched blocks give 24 * 8 = 192 vertices. The cut block has a square of 4 points and a
    // hole of 20, with two vertices per point, so it adds 48 for a total of 240.
    EXPECT_EQ(area->edgeMesh()->vertexCount(), 24 * 8 + 2 * 24) << "the walls still change";
    EXPECT_TRUE(MaskDraws(*area).empty());
}

TEST_F(CarvableAreaTest, CarveUpdatesWallsOnItsProcessingFrameAndPaintsTheMask) {
    // The carver is created first: the area must still be registered before its first carve.
    auto* carver = engine::GameObject::Create("Carver")->AddComponent<SphereCarver>();
    // A circle of diameter 0.6 around (2.5, 2.5) reaches from 2.2 to 2.8 on both axes and so stays
    // inside block (2, 2).
    carver->transform()->set_position({2.5f, 2.5f, 0});
    carver->diameter = 0.6f;
    CarvableArea* area = MakeUnitSlab();

    engine.StepFrame();  // start-up; the carve is queued and the frame only counts
    EXPECT_EQ(area->pendingCount(), 1u);
    EXPECT_EQ(area->edgeMesh()->vertexCount(), 25 * 8);
    engine.StepFrame();
    EXPECT_EQ(area->pendingCount(), 0u);
    // Block (2, 2) keeps its square and gains a 20-point hole.
    EXPECT_EQ(area->grid().block(2, 2).polygons.size(), 2u);
    EXPECT_EQ(area->edgeMesh()->vertexCount(), 24 * 8 + 2 * 24);
    // Each outline point makes one wall of 6 indices: 24 * 24 = 576 for the untouched blocks and 6
    // * 24 = 144 for the cut one.
    EXPECT_EQ(area->edgeMesh()->GetIndexCount(), 24 * 24 + 6 * 24);
    EXPECT_EQ(ColliderStamp(*area), 2u);

    const std::vector<engine::DrawRecord>& draws = MaskDraws(*area);
    // One subtracting carve draws its 20-point shape twice, with passes 0 and 1 in that order.
    ASSERT_EQ(draws.size(), 2u);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ(draws[i].pass, static_cast<int>(i));
        EXPECT_EQ(draws[i].shaderName, "Unlit/CarvableBrush");
        EXPECT_EQ(draws[i].vertexCount, 20);
        EXPECT_EQ(draws[i].matrix, engine::Matrix4x4::identity());
        // The vector matches the slab's corner (0, 0) and its size of 5 by 5, while the matrix
        // stays the identity.
        EXPECT_EQ(draws[i].properties.vectors.at("_ScaleOffset"), engine::Vector4(0, 0, 5, 5));
        EXPECT_FLOAT_EQ(draws[i].properties.floats.at("_OutlineStrength"), 0.01f);
    }
    EXPECT_EQ(engine::RenderTexture::active(), nullptr) << "the previous render target is restored";
}

TEST_F(CarvableAreaTest, CarvesOfOneBatchRefreshTheColliderOnce) {
    CarvableArea* area = MakeUnitSlab();
    SphereCarver* carver = MakeCarver();
    // The second of these frames is a processing frame with an empty queue, and the stamp is still
    // 1 after it.
    engine.StepFrames(2);
    ASSERT_EQ(ColliderStamp(*area), 1u);

    // Two shapes from the same carver before the next processing frame: each record keeps its own.
    carver->Carve(engine::Vector3{1.5f, 1.5f, 0});
    // Changing the carver here must not reach back into the record queued just above, which has to
    // stay a subtraction.
    carver->clipType = CarveType::Add;
    carver->Carve(engine::Vector3{3.5f, 3.5f, 0});
    engine.StepFrame();
    // Processing happened on the frame before the carves, so this frame only counts and both
    // records are still waiting.
    EXPECT_EQ(area->pendingCount(), 2u);
    engine.StepFrame();
    EXPECT_EQ(area->pendingCount(), 0u);
    // Two records went through, but the stamp rose by one: the collider is refreshed after the
    // batch and not per carve.
    EXPECT_EQ(ColliderStamp(*area), 2u);
    EXPECT_EQ(area->grid().block(1, 1).polygons.size(), 2u);
    EXPECT_EQ(area->grid().block(3, 3).polygons.size(), 1u) << "adding over intact material changes nothing";
    const std::vector<engine::DrawRecord>& draws = MaskDraws(*area);
    // The subtraction uses passes 0 and 1, the addition passes 2 and 3, in the order of queueing.
    // The addition is painted even though it left the block's outline as it was.
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].pass, 0);
    EXPECT_EQ(draws[1].pass, 1);
    EXPECT_EQ(draws[2].pass, 2);
    EXPECT_EQ(draws[3].pass, 3);
    EXPECT_EQ(draws[0].properties.vectors.at("_ScaleOffset"), draws[2].properties.vectors.at("_ScaleOffset"));

    engine.StepFrames(4);
    EXPECT_EQ(ColliderStamp(*area), 2u) << "frames without carves refresh nothing";
}

TEST_F(CarvableAreaTest, CarvesThatMissTheSlabChangeNothing) {
    CarvableArea* near = MakeUnitSlab();
    CarvableArea* behind = MakeSlab({2.5f, 2.5f, 2.5f}, {5, 5, 1});  // front face at z = 2
    SphereCarver* carver = MakeCarver();
    engine.StepFrames(2);

    carver->Carve(engine::Vector3{8, 8, 0});        // misses both in x-y
    carver->Carve(engine::Vector3{2.5f, 2.5f, 0});  // flat at z = 0: reaches only the near slab
    engine.StepFrames(2);
    // The numbers are those of a single carve: the one at (8, 8) lies outside the 5 by 5 slab and
    // leaves neither walls nor draws.
    EXPECT_EQ(near->edgeMesh()->vertexCount(), 24 * 8 + 2 * 24);
    EXPECT_EQ(MaskDraws(*near).size(), 2u);
    EXPECT_EQ(behind->edgeMesh()->vertexCount(), 25 * 8);
    EXPECT_TRUE(MaskDraws(*behind).empty());
}

TEST_F(CarvableAreaTest, RegistryDropsDestroyedAreasAndAnswersIntersections) {
    CarvableArea* kept = MakeUnitSlab();
    CarvableArea* gone = MakeSlab({20, 20, 0.5f}, {2, 2, 1});
    engine.StepFrame();
    ASSERT_EQ(CarvableArea::Carvables().size(), 2u);
    // This small box lies within the second slab, which spans 19 to 21 in x and y, so only that
    // slab can answer; the same query must fail once the slab is gone.
    EXPECT_TRUE(CarvableArea::IntersectsWithArea(engine::Bounds({20, 20, 0}, {0.1f, 0.1f, 0.1f})));

    engine::Destroy(gone->gameObject());
    engine.StepFrame();
    ASSERT_EQ(CarvableArea::Carvables().size(), 1u);
    EXPECT_EQ(CarvableArea::Carvables()[0].Get(), kept);
    EXPECT_FALSE(CarvableArea::IntersectsWithArea(engine::Bounds({20, 20, 0}, {0.1f, 0.1f, 0.1f})));
    // The box is centred at z = -1 with depth 2, so it ends at z = 0, exactly on the front face.
    EXPECT_TRUE(CarvableArea::IntersectsWithArea(engine::Bounds({5, 5, -1}, {1, 1, 2}))) << "touching counts";

    SphereCarver* carver = MakeCarver();
    carver->Carve(engine::Vector3{1.5f, 1.5f, 0});
    // Carving after the removal still reaches the remaining area and leaves one record in its
    // queue.
    EXPECT_EQ(kept->pendingCount(), 1u);
}

TEST_F(CarvableAreaTest, DisabledAreaKeepsItsCarvesUntilEnabledAgain) {
    CarvableArea* area = MakeUnitSlab();
    SphereCarver* carver = MakeCarver();
    engine.StepFrames(2);
    area->set_enabled(false);
    carver->Carve(engine::Vector3{1.5f, 1.5f, 0});
    carver->Carve(engine::Vector3{3.5f, 3.5f, 0});
    // Long enough for two processing frames had the area been enabled. Disabling stops the
    // processing but not the queueing.
    engine.StepFrames(4);
    EXPECT_EQ(area->pendingCount(), 2u);
    EXPECT_EQ(area->edgeMesh()->vertexCount(), 25 * 8);

    area->set_enabled(true);
    engine.StepFrames(2);
    EXPECT_EQ(area->pendingCount(), 0u);
    // Two blocks now have a hole each: 23 * 8 = 184 vertices for the rest and 2 * 48 = 96 for the
    // pair. Both waiting carves share one collider refresh.
    EXPECT_EQ(area->edgeMesh()->vertexCount(), 23 * 8 + 2 * 2 * 24);
    EXPECT_EQ(ColliderStamp(*area), 2u);
}

TEST_F(CarvableAreaTest, DestroyingTheRendererReleasesTheMask) {
    CarvableArea* area = MakeUnitSlab();
    engine.StepFrame();
    // Holding a shared pointer keeps the texture object alive past the renderer, so the last check
    // sees an explicit release and not just a dropped reference.
    std::shared_ptr<engine::RenderTexture> mask = area->carvableRenderer()->GetRenderTexture();
    ASSERT_TRUE(mask->IsCreated());
    engine::Destroy(area->gameObject());
    engine.StepFrame();
    EXPECT_FALSE(mask->IsCreated());
}

}  // namespace
}  // namespace game::carving_test

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::shared_ptr<Mesh> TwoPartMesh() {
    auto mesh = std::make_shared<Mesh>("parts");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->set_subMeshCount(2);
    mesh->SetTriangles({0, 2, 1}, 0);
    mesh->SetTriangles({2, 3, 1}, 1);
    return mesh;
}

TEST(MeshCombineTest, CountsAndMatrices) {
    engine::testing::TestEngine engine;
    auto source = TwoPartMesh();
    std::vector<CombineInstance> entries = {
        {source, 0, Matrix4x4::Translate({10, 0, 0})},
        {source, 1, Matrix4x4::identity()},
        {source, 0, Matrix4x4::Scale({-1, 1, 1})},  // mirrored
    };
    Mesh merged;
    merged.CombineMeshes(entries, true);
    EXPECT_EQ(merged.vertexCount(), 12);  // every source vertex, per entry
    EXPECT_EQ(merged.subMeshCount(), 1);
    EXPECT_EQ(merged.GetIndexCount(0), 9);
    EXPECT_EQ(merged.vertices()[1], Vector3(11, 0, 0));
    EXPECT_EQ(merged.GetIndices(0)[3], 4 + 2);  // second entry's indices offset by its base
    // The mirrored copy keeps facing the same way: its triangle's winding is reversed.
    const auto& idx = merged.GetIndices(0);
    EXPECT_EQ((std::vector<int>{idx[6], idx[7], idx[8]}), (std::vector<int>{8, 9, 10}));
    EXPECT_EQ(merged.bounds().min(), Vector3(-1, 0, 0));

    Mesh separate;
    separate.CombineMeshes(entries, false, false);
    EXPECT_EQ(separate.subMeshCount(), 3);
    EXPECT_EQ(separate.vertices()[1], Vector3(1, 0, 0));  // matrices ignored

    // A missing sub-mesh is skipped with an error.
    Mesh bad;
    bad.CombineMeshes({{source, 5, Matrix4x4()}});
    EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "sub-mesh 5"));
    EXPECT_EQ(bad.vertexCount(), 0);
}

TEST(MeshCombineTest, BakeMeshCopiesEverySubMesh) {
    engine::testing::TestEngine engine;
    auto* go = GameObject::Create("Skin");
    go->transform()->set_localScale({2, 2, 2});
    auto* skinned = go->AddComponent<SkinnedMeshRenderer>();
    skinned->sharedMesh = TwoPartMesh();
    Mesh baked;
    skinned->BakeMesh(baked, true);
    EXPECT_EQ(baked.subMeshCount(), 2);
    EXPECT_EQ(baked.vertices()[3], Vector3(1, 1, 0));
    skinned->BakeMesh(baked);
    EXPECT_EQ(baked.vertices()[3], Vector3(2, 2, 0));  // the transform's scale applied
}

TEST(MaterialTest, SharedUntilTheInstanceIsRead) {
    engine::testing::TestEngine engine;
    auto shared = std::make_shared<Material>(Shader::Find("Universal Render Pipeline/Lit"));
    shared->name = "TeamColoration";
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->set_sharedMaterial(shared);
    b->set_sharedMaterial(shared);

    auto instance = a->material();
    EXPECT_NE(instance, shared);
    EXPECT_EQ(instance->name, "TeamColoration (Instance)");
    EXPECT_EQ(a->material(), instance);  // made once
    instance->SetColor("_BaseColor", Color::red());
    EXPECT_EQ(shared->GetColor("_BaseColor"), Color::white());  // the shader's default
    EXPECT_EQ(b->sharedMaterial(), shared);

    // A copy of the renderer gets its own copy of the instance.
    auto* copy = Instantiate(a->gameObject())->GetComponent<MeshRenderer>();
    EXPECT_NE(copy->sharedMaterial(), instance);
    EXPECT_EQ(copy->sharedMaterial()->GetColor("_BaseColor"), Color::red());
    copy->material()->SetColor("_BaseColor", Color::blue());
    EXPECT_EQ(instance->GetColor("_BaseColor"), Color::red());
}

TEST(MaterialTest, PropertiesKeywordsAndShaders) {
    engine::testing::TestEngine engine;
    EXPECT_EQ(Shader::Find("No/Such"), nullptr);
    Material m(Shader::Find("Morvane/Hideable"));
    EXPECT_TRUE(m.HasProperty("_Alpha"));
    EXPECT_FALSE(m.HasProperty("_EmissionColor"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Alpha"), 1.0f);
    m.SetFloat("_Alpha", 0.25f);
    m.SetInt("_Cull", 0);
    m.EnableKeyword("_EMISSION");
    m.set_color(Color::green());
    EXPECT_EQ(m.GetColor("_BaseColor"), Color::green());
    EXPECT_EQ(m.renderQueue(), 2000);
    m.set_renderQueue(3000);

    Material copy(m);
    EXPECT_NE(copy.GetInstanceID(), m.GetInstanceID());
    EXPECT_FLOAT_EQ(copy.GetFloat("_Alpha"), 0.25f);
    EXPECT_TRUE(copy.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(copy.renderQueue(), 3000);
    copy.DisableKeyword("_EMISSION");
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));

    Shader::SetGlobalFloat("Radius", 3.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("Radius"), 3.5f);
    EXPECT_FALSE(m.SetPass(1));
    EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "pass 1"));
}

TEST(MaterialTest, GlobalsAndCustomShadersEndWithTheEngine) {
    {
        engine::testing::TestEngine engine;
        Shader::SetGlobalFloat("Alpha", 1);
        Shader::Unregister("Unlit/CarvableBrush");
        Shader::Register({"Content/Thing", 1, 2000, {}, "", ""});
    }
    engine::testing::TestEngine engine;
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("Alpha"), 0);
    EXPECT_NE(Shader::Find("Unlit/CarvableBrush"), nullptr);
    EXPECT_EQ(Shader::Find("Content/Thing"), nullptr);
}

TEST(MeshFilterTest, MeshIsCopiedOnFirstReadOnly) {
    engine::testing::TestEngine engine;
    auto shared = TwoPartMesh();
    auto* filter = GameObject::Create("F")->AddComponent<MeshFilter>();
    filter->set_sharedMesh(shared);
    auto own = filter->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "parts Instance");
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(filter->sharedMesh(), own);
    auto assigned = TwoPartMesh();
    filter->set_mesh(assigned);
    EXPECT_EQ(filter->mesh(), assigned);
}

TEST(GraphicsTest, RenderRecordsVisibleRenderersAndSubmittedMeshes) {
    engine::testing::TestEngine engine;
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->AddComponent<Camera>();
    auto mesh = TwoPartMesh();
    auto material = std::make_shared<Material>(Shader::Find("Unlit/Color"));
    auto* go = GameObject::Create("Seen");
    go->transform()->set_position({0, 0, 5});
    go->AddComponent<MeshFilter>()->set_sharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->set_sharedMaterial(material);
    auto* hidden = GameObject::Create("Behind");
    hidden->transform()->set_position({0, 0, -5});
    hidden->AddComponent<MeshFilter>()->set_sharedMesh(mesh);
    hidden->AddComponent<MeshRenderer>()->set_sharedMaterial(material);

    Graphics::DrawMesh(*mesh, Matrix4x4(), material.get(), 1);
    engine.StepFrame();
    const auto& draws = Graphics::lastFrameDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].matrix.GetPosition(), Vector3(0, 0, 5));
    EXPECT_EQ(draws[1].layer, 1);
    engine.StepFrame();
    EXPECT_EQ(Graphics::lastFrameDraws().size(), 1u);  // a submission lasts one frame
}

}  // namespace

// What the renderer keeps across frames (placements, material states, items) follows every
// change of what it was worked out from.
#include "GLTestFixture.h"

#include "engine/core/Lifetime.h"
#include "engine/render/Graphics.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <functional>

namespace gl_test {
namespace {

constexpr int kCentre = GLTest::kSize / 2;
const Color32 kBlack(0, 0, 0), kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);

// A red unlit cube in front of the camera, drawn once before the change.
struct Scene {
    std::shared_ptr<Material> material;
    MeshRenderer* cube = nullptr;
    GameObject* parent = nullptr;
};

struct Change {
    const char* name;
    std::function<void(Scene&)> apply;
    Color32 centre;
};

class KeptStateTest : public GLTest, public ::testing::WithParamInterface<Change> {};

TEST_P(KeptStateTest, TheNextFrameShowsTheChange) {
    AddCamera(Vector3(0, 0, -4));
    Scene scene;
    scene.material = MaterialOf("Unlit/Color", Color(1, 0, 0, 1));
    scene.parent = GameObject::Create("Parent");
    scene.cube = AddMesh("Cube", Cube(), scene.material, Vector3::zero());
    scene.cube->transform()->SetParent(scene.parent->transform(), false);
    Frame();
    ASSERT_NO_FATAL_FAILURE(ExpectColor(At(kCentre, kCentre), kRed));
    GetParam().apply(scene);
    Frame();
    ExpectColor(At(kCentre, kCentre), GetParam().centre);
}

const Change kChanges[] = {
    {"SharedMaterialColour", [](Scene& s) { s.material->set_color(Color(0, 1, 0, 1)); }, kGreen},
    {"OwnMaterialCopy", [](Scene& s) { s.cube->material()->set_color(Color(0, 0, 1, 1)); }, kBlue},
    {"MaterialReplaced",
     [](Scene& s) {
         auto green = std::make_shared<Material>(Shader::Find("Unlit/Color"));
         green->set_color(Color(0, 1, 0, 1));
         s.cube->set_sharedMaterial(green);
     },
     kGreen},
    {"PropertyBlock",
     [](Scene& s) {
         MaterialPropertyBlock block;
         block.SetColor("_Color", Color(0, 0, 1, 1));
         s.cube->SetPropertyBlock(block);
     },
     kBlue},
    {"MovedAway", [](Scene& s) { s.cube->transform()->set_position(Vector3(0, 50, 0)); }, kBlack},
    {"ParentMovedAway", [](Scene& s) { s.parent->transform()->set_position(Vector3(50, 0, 0)); }, kBlack},
    {"MeshShrunk",
     [](Scene& s) {
         Mesh* mesh = s.cube->GetComponent<MeshFilter>()->sharedMesh().get();
         std::vector<Vector3> vertices = mesh->vertices();
         for (Vector3& v : vertices) v = v * 0.01f + Vector3(0, 0.4f, 0);
         mesh->SetVertices(vertices);
         mesh->RecalculateBounds();
     },
     kBlack},
    {"MeshReplaced",
     [](Scene& s) {
         auto other = std::make_shared<Mesh>("Far");
         other->SetVertices({Vector3(5, 5, 0), Vector3(5, 6, 0), Vector3(6, 6, 0)});
         other->SetTriangles({0, 1, 2});
         other->RecalculateBounds();
         s.cube->GetComponent<MeshFilter>()->set_sharedMesh(other);
     },
     kBlack},
    {"RendererDisabled", [](Scene& s) { s.cube->set_enabled(false); }, kBlack},
    {"ObjectDeactivated", [](Scene& s) { s.cube->gameObject()->SetActive(false); }, kBlack},
    {"RendererDestroyed", [](Scene& s) { DestroyImmediate(s.cube); }, kBlack},
    {"FogOn",
     [](Scene&) {
         RenderSettings::fog = true;
         RenderSettings::fogMode = FogMode::Linear;
         RenderSettings::fogColor = Color(0, 0, 1, 1);
         RenderSettings::fogStartDistance = 0;
         RenderSettings::fogEndDistance = 1;  // the cube is farther: all fog
     },
     kBlue},
};

INSTANTIATE_TEST_SUITE_P(Changes, KeptStateTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& change) { return std::string(change.param.name); });

// Hidden long enough for its material's state to be dropped, then shown again with a new colour:
// what the renderer kept must not outlive the state it named.
TEST_F(GLTest, ARendererShownAgainAfterALongPauseDrawsWithItsCurrentMaterial) {
    AddCamera(Vector3(0, 0, -4));
    auto material = MaterialOf("Unlit/Color", Color(1, 0, 0, 1));
    MeshRenderer* cube = AddMesh("Cube", Cube(), material, Vector3::zero());
    Frame();
    ExpectColor(At(kCentre, kCentre), kRed);
    cube->gameObject()->SetActive(false);
    for (int i = 0; i < 400; ++i) Frame();
    ExpectColor(At(kCentre, kCentre), kBlack);
    material->set_color(Color(0, 1, 0, 1));
    cube->gameObject()->SetActive(true);
    Frame();
    ExpectColor(At(kCentre, kCentre), kGreen);
}

// Submissions of a frame are drawn with it, by the cameras that see their layer, and not after.
TEST_F(GLTest, MeshSubmissionsAreDrawnWithTheirFrameOnly) {
    Camera* camera = AddCamera(Vector3(0, 0, -4));
    camera->cullingMask = ~(1 << 5);
    // A horizontal line across the middle of the view, coloured by its vertices.
    Mesh line("Line");
    line.SetVertices({Vector3(-3, 0, 0), Vector3(3, 0, 0)});
    line.SetColors({Color(0, 1, 0, 1), Color(0, 1, 0, 1)});
    line.SetIndices({0, 1}, MeshTopology::Lines);
    line.RecalculateBounds();
    auto material = MaterialOf("Hidden/Internal-Colored", Color::white());
    // A one-pixel line between two rows of pixels, multisampled, covers half of each; nothing
    // else in the view has any green.
    auto greenAt = [](int x, int y) { return At(x, y).g > 100; };
    auto greenRowAt = [&](int x, int row = kCentre) {
        for (int y = row - 2; y <= row + 2; ++y)
            if (greenAt(x, y)) return true;
        return false;
    };

    Graphics::DrawMesh(line, Matrix4x4::identity(), material.get(), 0);
    Frame();
    EXPECT_TRUE(greenRowAt(kCentre));
    EXPECT_TRUE(greenRowAt(20));
    ExpectColor(At(kCentre, kCentre + 20), kBlack);

    Frame();  // not submitted again
    EXPECT_FALSE(greenRowAt(kCentre));

    Graphics::DrawMesh(line, Matrix4x4::identity(), material.get(), 5);  // a layer the camera leaves out
    Frame();
    EXPECT_FALSE(greenRowAt(kCentre));

    // Moved by its matrix, and drawn over what is behind it.
    AddMesh("Wall", Cube(), MaterialOf("Unlit/Color", Color(1, 0, 0, 1)), Vector3(0, 0, 2))
        ->transform()
        ->set_localScale(Vector3(10, 10, 0.1f));
    Graphics::DrawMesh(line, Matrix4x4::Translate(Vector3(0, 0.5f, 0)), material.get(), 0);
    Frame();
    EXPECT_TRUE(greenRowAt(kCentre, static_cast<int>(camera->WorldToScreenPoint(Vector3(0, 0.5f, 0)).y)));
    ExpectColor(At(kCentre, kCentre), kRed);
}


// A submission drawn over everything (its material's depth test off) leaves the test as it was
// for the sprites that follow: one behind a wall stays hidden.
TEST_F(GLTest, AnAlwaysOnTopSubmissionLeavesTheDepthTestForWhatFollows) {
    AddCamera(Vector3(0, 0, -10), false);
    AddMesh("Wall", Cube(), MaterialOf("Unlit/Color", Color(1, 0, 0, 1)), Vector3(0, 0, 0))
        ->transform()
        ->set_localScale(Vector3(3, 3, 0.1f));
    auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, false);
    texture->SetPixels({Color::white()});
    texture->Apply();
    GameObject* behind = GameObject::Create("Behind");
    behind->transform()->set_position(Vector3(0, 0, 3));
    auto* sprite = behind->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Create(texture, Rect(0, 0, 1, 1), Vector2(0.5f, 0.5f), 0.25f);  // 4 units
    sprite->set_sharedMaterial(MaterialOf("Sprites/Default", Color(0, 1, 0, 1)));
    Mesh marker("Marker");
    marker.SetVertices({Vector3(-6, -6, 5), Vector3(-6, -5, 5), Vector3(-5, -5, 5)});
    marker.SetTriangles({0, 1, 2});
    marker.RecalculateBounds();
    auto onTop = MaterialOf("Hidden/Internal-Colored", Color(0, 0, 1, 1));
    onTop->SetInt("_ZTest", 0);
    Graphics::DrawMesh(marker, Matrix4x4::identity(), onTop.get(), 0);
    Frame();
    ExpectColor(At(kCentre, kCentre), kRed);
}

}  // namespace
}  // namespace gl_test

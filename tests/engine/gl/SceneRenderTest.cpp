/*
 * Builds small scenes, draws them through OpenGL and compares pixels read back from the result
 * with colours worked out by hand. Most tests add cameras and renderers through the fixture's
 * helpers, call Frame() and then sample with At(), whose y counts from the bottom. Changes made
 * after a Frame() are checked with a further Frame(). The carving test instead draws straight into
 * a render texture. The active render texture is shared state, so a test that sets it puts it back
 * to null.
 */
#include "GLTestFixture.h"

#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Vignette.h"
#include "engine/render/Volume.h"
#include "engine/render/VolumeProfile.h"

namespace gl_test {
namespace {

constexpr int kCentre = GLTest::kSize / 2;

// The light counts by the cosine of its angle: cos 60 = 0.5, so the albedo (1, 0.5, 0) comes out
// as (0.5, 0.25, 0), which is (128, 64, 0) in bytes. An ambient term added on top would break the
// expected red and green.
TEST_F(GLTest, LitCubeTakesTheDirectionalLightAtItsAngle) {
    AddCamera(Vector3(0, 0, -4), false, Color(0, 0, 1, 1));
    GameObject* sun = GameObject::Create("Sun");
    // 60 degrees off the cube's front face normal: the face gets half the light.
    sun->transform()->set_eulerAngles(Vector3(0, 60, 0));
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->intensity = 1;
    AddMesh("Cube", Cube(), MaterialOf("Standard", Color(1, 0.5f, 0, 1)), Vector3::zero());
    Frame();

    ExpectColor(At(kCentre, kCentre), Color32(128, 64, 0));
    ExpectColor(At(2, 2), Color32(0, 0, 255));  // the camera's clear colour around it
}

TEST_F(GLTest, UnlitSpriteShowsItsTexelsWithTheRendererTint) {
    // At 2 units over 200 pixels, one unit is 100 pixels. The 2 x 2 unit sprite therefore fills
    // the screen, each texel covers a 100 pixel square, and the samples at 50 and 150 hit the
    // middles of those squares.
    AddCamera(Vector3(0, 0, -10), true)->orthographicSize = 1;  // the view is 2 units high
    auto texture = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    texture->filterMode = FilterMode::Point;
    texture->SetPixels({Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 1, 1)});
    texture->Apply();
    GameObject* go = GameObject::Create("Sprite");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Create(texture, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f), 1.0f);  // 2 x 2 units
    sprite->set_sharedMaterial(MaterialOf("Sprites/Default", Color::white()));
    sprite->color = Color(1, 1, 1, 1);
    Frame();

    // Row 0 of the texture is the bottom row.
    ExpectColor(At(50, 50), Color32(255, 0, 0));
    ExpectColor(At(150, 50), Color32(0, 255, 0));
    ExpectColor(At(50, 150), Color32(0, 0, 255));
    ExpectColor(At(150, 150), Color32(255, 255, 255));

    // The second frame has to pick up the changed tint without the sprite being set again. White
    // at half alpha over black gives 127.5, expected as 128.
    sprite->color = Color(1, 1, 1, 0.5f);  // blended over the black clear
    Frame();
    ExpectColor(At(150, 150), Color32(128, 128, 128));
}

// The camera looks along +z, so z = 2 is farther away than z = 0. Red first gives (128, 0, 0), and
// green over it halves the red and adds its own half: (64, 128, 0). Drawn in creation order the
// result would be (128, 64, 0), so the expected colour tells the two orders apart.
TEST_F(GLTest, TransparentSpritesBlendBackToFrontWhateverTheirOrderOfCreation) {
    AddCamera(Vector3(0, 0, -10), false);
    auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, false);
    texture->SetPixels({Color::white()});
    texture->Apply();
    auto material = MaterialOf("Sprites/Default", Color::white());
    // Both sprites share one texture and one material, so depth and tint are all that differ
    // between them.
    auto add = [&](float z, Color color) {
        GameObject* go = GameObject::Create("Sprite");
        go->transform()->set_position(Vector3(0, 0, z));
        auto* sprite = go->AddComponent<SpriteRenderer>();
        sprite->sprite = Sprite::Create(texture, Rect(0, 0, 1, 1), Vector2(0.5f, 0.5f), 0.5f);  // 2 units
        sprite->set_sharedMaterial(material);
        sprite->color = color;
    };
    add(0, Color(0, 1, 0, 0.5f));  // near, made first
    add(2, Color(1, 0, 0, 0.5f));  // far
    Frame();
    // Far red over black, then near green over that.
    ExpectColor(At(kCentre, kCentre), Color32(64, 128, 0));
}

TEST_F(GLTest, ManyRenderersOfOneMeshAndMaterialAreOneInstancedDrawWithTheirOwnColours) {
    AddCamera(Vector3(0, 0, -30));
    auto mesh = Cube();
    auto material = MaterialOf("Unlit/Color", Color::white());
    for (int i = 0; i < 500; ++i) {
        // Lays out 25 columns and 20 rows. For i = 262, 262 % 25 = 12 gives x = 0 and 262 / 25 =
        // 10 gives y = 0, the middle of the view.
        MeshRenderer* r = AddMesh("Soldier", mesh, material, Vector3(static_cast<float>(i % 25) - 12, static_cast<float>(i / 25) - 10, 0));
        const Color team = i == 262 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1);
        // Even soldiers get a material of their own and odd ones a property block, and both kinds
        // must still merge into one draw. The two sampled soldiers cover both ways: 262 is even,
        // and its left neighbour 261 is odd.
        if (i % 2 == 0) {
            r->material()->set_color(team);  // the renderer's own copy, as team colouring does
        } else {
            MaterialPropertyBlock block;
            block.SetColor("_Color", team);
            r->SetPropertyBlock(block);
        }
    }
    AddMesh("Behind the camera", mesh, material, Vector3(0, 0, -40));  // culled
    Frame();

    const gl::FrameStats stats = Display::lastFrameStats();
    // The cube behind the camera would make this 501 if it were not culled.
    EXPECT_EQ(stats.instances, 500);
    EXPECT_LE(stats.drawCalls, 3);  // the soldiers' one draw plus the final pass
    ExpectColor(At(kCentre, kCentre), Color32(255, 0, 0));  // soldier 262 sits at the origin
    // Projecting the neighbour's position avoids a hand-computed pixel that would go stale when
    // the camera changes.
    const Vector3 neighbour = Camera::main()->WorldToScreenPoint(Vector3(-1, 0, 0));
    ExpectColor(At(static_cast<int>(neighbour.x), static_cast<int>(neighbour.y)), Color32(0, 0, 255));
}

TEST_F(GLTest, RenderTextureDrawnByOneCameraIsSampledByAnother) {
    auto target = std::make_shared<RenderTexture>(32, 32, 24);
    // This scene sits 100 units to the side, so neither camera sees the other's cube. Its picture
    // must be finished before the screen camera draws, because the quad samples it within the same
    // Frame().
    Camera* offscreen = AddCamera(Vector3(100, 0, -5), false, Color(0, 1, 0, 1));
    offscreen->gameObject()->set_tag("Untagged");
    offscreen->targetTexture = target;
    AddMesh("Seen by the texture camera", Cube(), MaterialOf("Unlit/Color", Color(1, 0, 0, 1)), Vector3(100, 0, 0));

    AddCamera(Vector3(0, 0, -10), true)->orthographicSize = 1;
    auto screenMaterial = std::make_shared<Material>(Shader::Find("Unlit/Texture"));
    screenMaterial->mainTexture();
    screenMaterial->set_mainTexture(target);
    MeshRenderer* quad = AddMesh("Screen quad", Cube(), screenMaterial, Vector3::zero());
    quad->transform()->set_localScale(Vector3(2, 2, 0.1f));
    Frame();

    // The cube's uvs all sit at the texture's centre, which the red cube covers.
    ExpectColor(At(kCentre, kCentre), Color32(255, 0, 0));
    // Read back: the corner of the texture is the texture camera's clear colour.
    RenderTexture::set_active(target.get());
    Texture2D readBack(32, 32, TextureFormat::RGBA32, false);
    // ReadPixels copies from the active render texture, which is why the target is made active
    // first.
    readBack.ReadPixels(Rect(0, 0, 32, 32), 0, 0);
    RenderTexture::set_active(nullptr);
    EXPECT_EQ(readBack.GetPixel(1, 1), Color(0, 1, 0, 1));
    EXPECT_EQ(readBack.GetPixel(16, 16), Color(1, 0, 0, 1));
}

TEST_F(GLTest, VignetteDarkensTheCornersAndLeavesTheCentre) {
    AddCamera(Vector3(0, 0, -10), false, Color::white());
    // A frame without any volume shows that the corner starts out white, so the later darkening
    // can only come from the vignette.
    Frame();
    ExpectColor(At(2, 2), Color32(255, 255, 255));

    auto* volume = GameObject::Create("Post")->AddComponent<Volume>();
    volume->sharedProfile = std::make_shared<VolumeProfile>();
    auto* vignette = volume->sharedProfile->Add<Vignette>(true);
    vignette->intensity.set_value(0.5f);
    vignette->smoothness.set_value(0.4f);
    Frame();

    ExpectColor(At(kCentre, kCentre), Color32(255, 255, 255), 10);
    // The points lie 2 pixels in from each corner of the 200 pixel screen (199 - 2 = 197).
    // Checking all four catches an effect that is off centre.
    for (auto [x, y] : {std::pair{2, 2}, std::pair{197, 2}, std::pair{2, 197}, std::pair{197, 197}})
        EXPECT_LT(At(x, y).r, 180) << x << "," << y;
}

TEST_F(GLTest, CarvingBrushClearsAndRestoresItsFootprintInTheMask) {
    auto mask = std::make_shared<RenderTexture>(64, 64, 0);
    RenderTexture::set_active(mask.get());
    // The mask starts out white everywhere; it has no depth buffer, so the colour alone is
    // cleared.
    GL::Clear(false, true, Color::white());
    Mesh square("Brush");
    square.SetVertices({Vector3(2, 2, 0), Vector3(2, 6, 0), Vector3(6, 6, 0), Vector3(6, 2, 0)});
    square.SetTriangles({0, 1, 2, 0, 2, 3});
    auto brush = std::make_shared<Material>(Shader::Find("Unlit/CarvableBrush"));
    brush->SetVector("_ScaleOffset", Vector4(0, 0, 8, 8));  // the slab spans 8 x 8 units
    // Reads one pixel of whichever render texture is active, so the mask must stay active until
    // the last sample.
    auto sample = [&](int x, int y) {
        Texture2D pixel(1, 1, TextureFormat::RGBA32, false);
        pixel.ReadPixels(Rect(static_cast<float>(x), static_cast<float>(y), 1, 1), 0, 0);
        return pixel.GetPixel(0, 0).r;
    };

    // DrawMeshNow draws with the pass set last, so SetPass has to come first. Pass 0 writes black:
    // the brush's 2..6 units of 8 become pixels 16..48 of 64.
    ASSERT_TRUE(brush->SetPass(0));
    Graphics::DrawMeshNow(square, Matrix4x4::identity());
    EXPECT_EQ(sample(32, 32), 0.0f);  // inside the footprint (16..48 of 64)
    EXPECT_EQ(sample(8, 8), 1.0f);

    Mesh inner("Refill");
    inner.SetVertices({Vector3(3, 3, 0), Vector3(3, 5, 0), Vector3(5, 5, 0), Vector3(5, 3, 0)});
    inner.SetTriangles({0, 1, 2, 0, 2, 3});
    // Pass 2 writes white again. The smaller square covers 3..5 units, pixels 24..40, so (32, 32)
    // is restored while (20, 20), in the ring between the two squares, stays carved.
    ASSERT_TRUE(brush->SetPass(2));
    Graphics::DrawMeshNow(inner, Matrix4x4::identity());
    EXPECT_EQ(sample(32, 32), 1.0f);
    EXPECT_EQ(sample(20, 20), 0.0f);
    RenderTexture::set_active(nullptr);
}

}  // namespace
}  // namespace gl_test

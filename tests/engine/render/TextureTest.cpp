/*
 * Checks pixel storage, PNG encoding and immediate drawing with exact values read back on the CPU.
 * The texture tests write pixels, read them through wrap modes or a PNG round trip, and look in
 * the engine log for refused calls. The render target test makes a mask active, clears and draws
 * into it, then inspects the list of draws that the mask has recorded.
 */
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Texture2DTest, PixelsWrapAndQuantise) {
    engine::testing::TestEngine engine;
    Texture2D texture(4, 2);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::white());
    texture.SetPixel(1, 0, Color(1, 0, 0, 0.5f));
    Color c = texture.GetPixel(1, 0);
    // Alpha is kept in 8 bits: 0.5 * 255 = 127.5 is stored as 128, so it reads back as about 0.502
    // and not 0.5.
    EXPECT_NEAR(c.a, 128.0f / 255.0f, 1e-6f);
    texture.wrapMode = TextureWrapMode::Repeat;
    EXPECT_EQ(texture.GetPixel(5, 2), c);  // (5, 2) repeats onto (1, 0)
    texture.wrapMode = TextureWrapMode::Clamp;
    // Clamp pulls a coordinate outside the texture to the nearest edge, so (-3, -1) reads (0, 0).
    EXPECT_EQ(texture.GetPixel(-3, -1), texture.GetPixel(0, 0));

    std::vector<Color> block(8, Color::blue());
    texture.SetPixels(block);
    EXPECT_EQ(texture.GetPixels().size(), 8u);
    texture.SetPixels(std::vector<Color>(3, Color::red()));  // wrong count: refused
    EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "3 colours"));
    // The refused call has written nothing, not even its three colours: the blue block is still
    // there.
    EXPECT_EQ(texture.GetPixel(0, 0), Color::blue());

    texture.Apply(false, true);
    EXPECT_FALSE(texture.isReadable());
    texture.GetPixel(0, 0);
    EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "not readable"));
}

TEST(Texture2DTest, PngRoundTripKeepsRowsAndBadBytesAreRefused) {
    engine::testing::TestEngine engine;
    Texture2D source(3, 2);
    // Two opposite corners get different colours so that a flipped row order would show. PNG
    // stores its rows from the top down, while row 0 is the bottom one here.
    source.SetPixel(0, 0, Color::red());    // bottom-left
    source.SetPixel(2, 1, Color::green());  // top-right
    const auto png = source.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    // Starting at 1 x 1 proves that LoadImage takes the size from the image.
    Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 3);
    EXPECT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.GetPixel(0, 0), Color::red());
    EXPECT_EQ(loaded.GetPixel(2, 1), Color::green());

    // Five bytes are shorter than the eight-byte PNG signature. A failed load returns false and
    // keeps the earlier size and pixels.
    EXPECT_FALSE(loaded.LoadImage({1, 2, 3, 4, 5}));
    EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "LoadImage"));
    EXPECT_EQ(loaded.width(), 3);  // unchanged
    EXPECT_EQ(loaded.GetPixel(0, 0), Color::red());
}

TEST(RenderTextureTest, ClearAndImmediateDrawsLandInTheActiveTarget) {
    engine::testing::TestEngine engine;
    auto mask = std::make_shared<RenderTexture>(16, 16, 0);
    EXPECT_FALSE(mask->IsCreated());
    // The active target is global state, so it is saved here and put back after the draws.
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::set_active(mask.get());
    GL::Clear(false, true, Color::white());
    auto brush = std::make_shared<Material>(Shader::Find("Unlit/CarvableBrush"));
    brush->SetVector("_ScaleOffset", Vector4(1, 2, 3, 4));
    Mesh quad("brush");
    quad.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // SetPass chooses the pass that the next DrawMeshNow uses, so it has to come before each draw.
    ASSERT_TRUE(brush->SetPass(0));
    Graphics::DrawMeshNow(quad, Matrix4x4());
    ASSERT_TRUE(brush->SetPass(1));
    Graphics::DrawMeshNow(quad, Matrix4x4());
    RenderTexture::set_active(previous);

    EXPECT_EQ(RenderTexture::active(), nullptr);
    EXPECT_EQ(mask->ReadPixel(7, 7), Color::white());
    ASSERT_EQ(mask->draws().size(), 2u);
    EXPECT_EQ(mask->draws()[0].pass, 0);
    EXPECT_EQ(mask->draws()[1].pass, 1);
    EXPECT_EQ(mask->draws()[1].shaderName, "Unlit/CarvableBrush");
    EXPECT_EQ(mask->draws()[0].properties.vectors.at("_ScaleOffset"), Vector4(1, 2, 3, 4));
    // The test does not set this property, so 0.01 has to come from a default.
    EXPECT_FLOAT_EQ(mask->draws()[0].properties.floats.at("_OutlineStrength"), 0.01f);
    EXPECT_TRUE(Graphics::screenDraws().empty());

    mask->Release();
    EXPECT_FALSE(mask->IsCreated());
    EXPECT_TRUE(mask->draws().empty());
}

}  // namespace

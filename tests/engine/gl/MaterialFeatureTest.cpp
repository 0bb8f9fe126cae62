/*
 * Draws one quad per case with a given material and checks the colour at the centre of the screen.
 * Each case supplies a function that makes the material, an optional function that changes global
 * or post-processing state, and the expected colour. The blue camera background is part of the
 * check: it shows wherever a material blends, opens a hole or is carved away.
 */
#include "GLTestFixture.h"

#include "engine/render/ColorAdjustments.h"
#include "engine/render/GL.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Volume.h"
#include "engine/render/VolumeProfile.h"

#include <functional>

namespace gl_test {
namespace {

// The quad sits at the origin in the middle of the view, so this one pixel is enough to judge a
// case.
constexpr int kCentre = GLTest::kSize / 2;

// One quad filling the view in front of an unlit-looking set-up (no light: ambient only).
struct FeatureCase {
    const char* name;
    // Called in the test body, once SetUp has opened the GL context. The cases themselves are
    // built earlier, and some materials draw into a render texture as they are made.
    std::function<std::shared_ptr<Material>()> material;
    std::function<void()> world;  // globals and post-processing
    Color32 centre;
    // Passed to ExpectColor in place of that function's own default of 8.
    int tolerance = 10;
};

class MaterialFeature : public GLTest, public ::testing::WithParamInterface<FeatureCase> {};

TEST_P(MaterialFeature, ShowsAtTheCentre) {
    const FeatureCase& c = GetParam();
    RenderSettings::ambientLight = Color::white();  // lit shaders show their albedo
    // The red and green materials contain no blue, so blue in the result can be told apart as
    // background.
    AddCamera(Vector3(0, 0, -10), true, Color(0, 0, 1, 1))->orthographicSize = 1;
    MeshRenderer* quad = AddMesh("Quad", Cube(), c.material(), Vector3::zero());
    quad->transform()->set_localScale(Vector3(4, 4, 0.1f));
    // Runs after the camera and quad exist and before the only frame, so its changes apply to the
    // picture being checked. Cases that need none pass nullptr, which leaves the function empty.
    if (c.world) c.world();
    Frame();
    ExpectColor(At(kCentre, kCentre), c.centre, c.tolerance);
}

std::shared_ptr<Material> Make(const char* shader, Color color) {
    auto m = std::make_shared<Material>(Shader::Find(shader));
    m->set_color(color);
    return m;
}

// A mask texture of one colour, drawn through the engine's own immediate commands.
std::shared_ptr<RenderTexture> Mask(Color value) {
    auto mask = std::make_shared<RenderTexture>(8, 8, 0);
    RenderTexture::set_active(mask.get());
    GL::Clear(false, true, value);
    // Without this, later drawing would still go into the mask.
    RenderTexture::set_active(nullptr);
    return mask;
}

// A red island ground, its sector coloured by `sector`.
std::shared_ptr<Material> Ground(float sector) {
    auto m = Make("Standard", Color(1, 0, 0, 1));
    // The tower stands at the origin, as the quad does, so the centre pixel lies right at the
    // tower.
    m->SetVector("_TowerPosition", Vector4(0, 0, 0, 0));
    // The base colour is red in both ground cases: 0 must hide it behind the neutral grey and 1
    // must let it show.
    m->SetFloat("_SectorColored", sector);
    return m;
}

// A red carvable face whose mask is all `mask`.
std::shared_ptr<Material> Face(Color mask) {
    auto m = Make("Morvane/CarvableRenderer", Color(1, 0, 0, 1));
    // A black mask removes the face and uncovers the blue background; a white one leaves it red.
    m->SetTexture("_CarvableMaskTexture", Mask(mask));
    return m;
}

// The two ground cases, like the two carved-face cases, differ in a single input, so a difference
// in colour can come only from that input.
INSTANTIATE_TEST_SUITE_P(
    GL, MaterialFeature,
    ::testing::Values(
        FeatureCase{"HideableHalfAlphaBlendsOverTheBackground",
                    [] {
                        auto m = Make("Morvane/Hideable", Color(1, 0, 0, 1));
                        // Half of red 255 over half of blue 255 gives about 128 in each channel.
                        m->SetFloat("_Alpha", 0.5f);
                        return m;
                    },
                    nullptr, Color32(128, 0, 128)},
        FeatureCase{"SeeThroughCircleOpensTheHideableAroundItsCentre",
                    [] { return Make("Morvane/Hideable", Color(1, 0, 0, 1)); },
                    [] {
                        // The hole is centred on 0.5, 0.5, the very point the test samples, so the
                        // background must show there although the material is red.
                        Shader::SetGlobalFloat("CenterX", 0.5f);
                        Shader::SetGlobalFloat("CenterY", 0.5f);
                        Shader::SetGlobalFloat("Radius", 0.2f);
                        Shader::SetGlobalFloat("OutlineSize", 0.05f);
                        Shader::SetGlobalFloat("Alpha", 1);
                    },
                    Color32(0, 0, 255)},
        FeatureCase{"NeutralGroundIsGrey", [] { return Ground(0); }, nullptr, Color32(199, 199, 189)},
        FeatureCase{"OwnedGroundTakesItsColourAroundTheTower", [] { return Ground(1); }, nullptr, Color32(255, 0, 0)},
        FeatureCase{"CarvedFaceShowsWhatIsBehindIt", [] { return Face(Color::black()); }, nullptr, Color32(0, 0, 255)},
        FeatureCase{"UncarvedFaceStays", [] { return Face(Color::white()); }, nullptr, Color32(255, 0, 0)},
        FeatureCase{"EmissionKeywordAddsItsColour",
                    [] {
                        // A black base colour reflects none of the white ambient light, so the
                        // green can come only from the emission.
                        auto m = Make("Standard", Color(0, 0, 0, 1));
                        m->SetColor("_EmissionColor", Color(0, 1, 0, 1));
                        m->EnableKeyword("_EMISSION");
                        return m;
                    },
                    nullptr, Color32(0, 255, 0)},
        FeatureCase{"ColourAdjustmentsDesaturateTheFrame", [] { return Make("Unlit/Color", Color(1, 0, 0, 1)); },
                    [] {
                        auto* volume = GameObject::Create("Post")->AddComponent<Volume>();
                        volume->sharedProfile = std::make_shared<VolumeProfile>();
                        // Full desaturation leaves only the luminance. Pure red has a weight of
                        // about 0.2126, and 255 times that is about 54 in all three channels.
                        volume->sharedProfile->Add<ColorAdjustments>(true)->saturation.set_value(-100);
                    },
                    Color32(54, 54, 54)},
        FeatureCase{"HalfRenderScaleStillFillsTheScreen", [] { return Make("Unlit/Color", Color(0, 1, 0, 1)); },
                    [] { QualitySettings::renderPipeline()->set_renderScale(0.5f); }, Color32(0, 255, 0)}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gl_test

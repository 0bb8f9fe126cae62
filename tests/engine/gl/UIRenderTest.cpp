/*
 * Draws interface elements through OpenGL and checks the pixels they leave on a 200 x 200 screen.
 * The fixture makes one overlay canvas, Add() hangs sized and placed elements below it, Frame()
 * draws, and At() reads back with y counted from the bottom. Tests that change an element
 * afterwards draw again before they look. Fills and masks run as parameterised tests, with one
 * body shared by several cases. GUI passes and the time scale outlive a single element, so the
 * tests that touch them undo it at the end.
 */
#include "GLTestFixture.h"

#include "engine/core/Time.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"
#include "engine/ui/WorldText.h"

#include <functional>

namespace gl_test {
namespace {

constexpr int kCentre = GLTest::kSize / 2;

// An overlay canvas over the 200 x 200 screen: canvas units are pixels, the origin at the centre.
class UIRenderTest : public GLTest {
protected:
    // A skip raised in the base set-up returns from that function alone, so it has to be tested
    // again here before any object is made. In that case canvasObject stays null.
    void SetUp() override {
        GLTest::SetUp();
        if (IsSkipped()) return;
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
    }

    // Without a parent the element goes straight under the canvas. The position is the offset of
    // its centre from the parent's centre: size 20 at (-80, -80) covers pixels 10..30 both ways.
    // The RectTransform is added and sized before the component T, so T starts out on an object
    // that already has its rectangle.
    template <class T>
    T* Add(const std::string& name, Vector2 size, Transform* parent = nullptr, Vector2 position = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent ? parent : canvasObject->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(position);
        return go->AddComponent<T>();
    }

    // A texture of `size` pixels: `border` pixels of `edge` around `inside`.
    static std::shared_ptr<Sprite> FramedSprite(int size, int border, Color edge, Color inside) {
        auto texture = std::make_shared<Texture2D>(size, size, TextureFormat::RGBA32, false);
        texture->filterMode = FilterMode::Point;
        std::vector<Color> pixels;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // With size 30 and border 10, columns 0..9 and 20..29 are edge and 10..19 are
                // inside; rows work the same way.
                const bool onEdge = x < border || y < border || x >= size - border || y >= size - border;
                pixels.push_back(onEdge ? edge : inside);
            }
        texture->SetPixels(pixels);
        texture->Apply();
        // The painted frame and the sprite's slicing border have the same width, so in a sliced
        // image a colour tells which slice a pixel belongs to.
        const float b = static_cast<float>(border);
        return Sprite::Create(texture, Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), {0.5f, 0.5f},
                              100.0f, Vector4(b, b, b, b));
    }

    GameObject* canvasObject = nullptr;
};

const Color32 kBlack(0, 0, 0), kRed(255, 0, 0), kGreen(0, 255, 0), kWhite(255, 255, 255);

TEST_F(UIRenderTest, SlicedImageKeepsItsBordersAtTheirSizeAndStretchesTheCentre) {
    auto* image = Add<Image>("Panel", Vector2(160, 160));
    // Sliced, the left border covers x 20..30. Stretched as a whole, 10 of 30 texels over 160
    // pixels would reach about 53 pixels in, and the sample at 35 would be red.
    image->set_sprite(FramedSprite(30, 10, Color(1, 0, 0, 1), Color(0, 1, 0, 1)));
    image->set_type(Image::Type::Sliced);
    Frame();

    // The panel spans 20..180; its borders stay 10 pixels wide.
    ExpectColor(At(25, 100), kRed);
    ExpectColor(At(35, 100), kGreen);  // stretched simply, this would still be border
    ExpectColor(At(100, 175), kRed);
    ExpectColor(At(kCentre, kCentre), kGreen);
    ExpectColor(At(10, 100), kBlack);

    // Drops the middle slice and keeps the frame, so the black background shows through the panel.
    image->fillCenter = false;
    Frame();
    ExpectColor(At(kCentre, kCentre), kBlack);
    ExpectColor(At(25, 100), kRed);
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // Its meaning depends on the method: in the cases below 2 is the top for Radial360, while 0 is
    // the bottom-left corner for Radial90, the bottom for Radial180 and the left for Horizontal.
    int origin;
    bool clockwise;
    float amount;
    std::vector<std::pair<int, int>> filled, empty;  // points relative to the image's lower-left
};

class RadialFill : public UIRenderTest, public ::testing::WithParamInterface<FillCase> {};

// The image has no sprite, so its filled part is plain white. Each case lists points on both sides
// of the sweep, since a fill that covered everything or nothing would otherwise pass half the
// checks.
TEST_P(RadialFill, CoversTheSweptPartOnly) {
    const FillCase& c = GetParam();
    auto* image = Add<Image>("Fill", Vector2(100, 100));  // 50..150
    image->set_type(Image::Type::Filled);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->set_fillAmount(c.amount);
    Frame();
    // The 100 pixel image is centred on 100, so its lower-left corner is at 50 and the point (75,
    // 75) is read at pixel (125, 125).
    for (auto [x, y] : c.filled) ExpectColor(At(50 + x, 50 + y), kWhite);
    for (auto [x, y] : c.empty) ExpectColor(At(50 + x, 50 + y), kBlack);
}

// The points follow from angles. In the clockwise quarter, (95, 55) is 45 right and 5 above the
// centre, about 84 degrees from the top and so just inside 90. In the Radial90 case, (20, 90) is
// about 13 degrees from the left edge, inside the 45 degree sweep, and (90, 20) is about 77
// degrees, outside it. The last argument turns the name into part of the test's name, so names
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Image, RadialFill,
    ::testing::Values(
        // A clock from the top: a quarter is the upper right.
        FillCase{"Radial360TopClockwiseQuarter", Image::FillMethod::Radial360, 2, true, 0.25f,
                 {{75, 75}, {95, 55}}, {{25, 75}, {75, 25}, {25, 25}}},
        FillCase{"Radial360TopCounterClockwiseQuarter", Image::FillMethod::Radial360, 2, false, 0.25f,
                 {{25, 75}}, {{75, 75}, {75, 25}}},
        // Three quarters leave the upper left empty.
        FillCase{"Radial360TopClockwiseThreeQuarters", Image::FillMethod::Radial360, 2, true, 0.75f,
                 {{75, 75}, {75, 25}, {25, 25}}, {{25, 75}}},
        // From the bottom-left corner, half of a quarter turn clockwise: the part near the top edge.
        FillCase{"Radial90BottomLeftHalf", Image::FillMethod::Radial90, 0, true, 0.5f, {{20, 90}}, {{90, 20}}},
        FillCase{"Radial180BottomClockwiseHalf", Image::FillMethod::Radial180, 0, true, 0.5f, {{20, 50}},
                 {{80, 50}}},
        FillCase{"HorizontalFromTheLeft", Image::FillMethod::Horizontal, 0, true, 0.3f, {{10, 50}}, {{50, 50}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(UIRenderTest, TextDrawsItsGlyphsInTheirRichTextColours) {
    auto* text = Add<Text>("Label", Vector2(200, 100));
    text->set_fontSize(60);
    text->set_alignment(TextAnchor::MiddleCenter);
    // Full blocks: solid glyphs whose middles are certain to be covered.
    text->set_text("<color=#ff0000>\xe2\x96\x88</color>\xe2\x96\x88");
    Frame();

    const Vector2 size(text->layout().width, text->layout().height);
    // Two equal glyphs sit side by side around the centre, so their middles are a quarter of the
    // width to each side. A layout that came out empty would put both samples on the same pixel,
    // hence the stop here.
    ASSERT_GT(size.x, 20);
    // Left glyph red, right glyph white, around the box black.
    ExpectColor(At(static_cast<int>(kCentre - size.x / 4), kCentre), kRed, 20);
    ExpectColor(At(static_cast<int>(kCentre + size.x / 4), kCentre), kWhite, 20);
    ExpectColor(At(5, kCentre), kBlack);
    ExpectColor(At(kCentre, 190), kBlack);
}

struct MaskCase {
    const char* name;
    // Runs after the holder has its Image and before the child exists, so a case may use or switch
    // off that Image.
    std::function<void(GameObject& maskObject)> makeMask;
};

class MaskClip : public UIRenderTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskClip, ChildrenShowOnlyInsideTheMask) {
    auto* holder = Add<Image>("Mask", Vector2(60, 60));  // 70..130
    holder->set_color(Color(0, 0, 1, 1));
    GetParam().makeMask(*holder->gameObject());
    // The child covers 10..190 and overshoots the mask on all sides, so any black between the two
    // is the work of the clipping.
    auto* child = Add<Image>("Child", Vector2(180, 180), holder->transform());
    child->set_color(Color(1, 0, 0, 1));
    // Parented to the canvas and added last, this one shows that clipping ends with the mask's
    // children. Were it still in force, the green at (20, 20) would be missing.
    auto* sibling = Add<Image>("Outside the mask", Vector2(20, 20), nullptr, Vector2(-80, -80));
    sibling->set_color(Color(0, 1, 0, 1));
    Frame();

    ExpectColor(At(kCentre, kCentre), kRed);
    ExpectColor(At(75, 125), kRed);
    ExpectColor(At(60, 100), kBlack);   // the child reaches here, the mask does not
    ExpectColor(At(100, 140), kBlack);
    ExpectColor(At(20, 20), kGreen);    // drawn after the mask ended
}

// Both kinds of mask must pass the same checks. Mask takes its shape from the holder's image,
// which is kept but not shown.
INSTANTIATE_TEST_SUITE_P(
    UI, MaskClip,
    ::testing::Values(MaskCase{"StencilMask",
                               [](GameObject& go) { go.AddComponent<Mask>()->showMaskGraphic = false; }},
                      MaskCase{"RectMask", [](GameObject& go) {
                                   // RectMask2D clips to the rectangle alone, so it has to work
                                   // with the image switched off.
                                   go.GetComponent<Image>()->set_enabled(false);
                                   go.AddComponent<RectMask2D>();
                               }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(UIRenderTest, CanvasGroupAlphaAndRawImageUvWindow) {
    auto* group = Add<CanvasGroup>("Group", Vector2(200, 200));
    // The group's alpha multiplies into its children: the white image comes out as 128 over black
    // though its own colour is opaque. The raw image hangs under the canvas instead and keeps its
    // full green.
    group->set_alpha(0.5f);
    auto* faded = Add<Image>("Faded", Vector2(40, 40), group->transform(), Vector2(-50, 0));
    faded->set_color(Color::white());

    // The raw image shows the right half of a red|green texture: all green.
    auto texture = std::make_shared<Texture2D>(2, 1, TextureFormat::RGBA32, false);
    texture->filterMode = FilterMode::Point;
    texture->SetPixels({Color(1, 0, 0, 1), Color(0, 1, 0, 1)});
    texture->Apply();
    auto* raw = Add<RawImage>("Raw", Vector2(40, 40), nullptr, Vector2(50, 0));
    raw->texture = texture;
    // The window starts at u = 0.5 and is 0.5 wide, leaving the green texel alone. With the whole
    // texture shown, the sample at 140, in the left half of 130..170, would be red.
    raw->uvRect = Rect(0.5f, 0, 0.5f, 1);
    Frame();

    ExpectColor(At(50, kCentre), Color32(128, 128, 128));
    ExpectColor(At(140, kCentre), kGreen);
    ExpectColor(At(160, kCentre), kGreen);
}

// Both materials come from the same shader and differ only in their properties, so neither image
// may pick up the other's settings. The sky is sampled 2 pixels inside its ends, where the blend
// is already about 1 percent in; the tolerance of 12 allows for that.
TEST_F(UIRenderTest, InterfaceMaterialsGradeAndGreyTheirGraphics) {
    auto gradient = std::make_shared<Material>(Shader::Find("UI/Default"));
    gradient->SetColor("_ColorA", Color(1, 0, 0, 1));  // top
    gradient->SetColor("_ColorB", Color(0, 0, 1, 1));  // bottom
    auto* sky = Add<Image>("Sky", Vector2(100, 180), nullptr, Vector2(-50, 0));  // x 0..100, y 10..190
    sky->set_material(gradient);
    auto greyed = std::make_shared<Material>(Shader::Find("UI/Default"));
    greyed->SetFloat("_Grayscale", 1);
    auto* button = Add<Image>("Locked", Vector2(60, 60), nullptr, Vector2(60, 0));
    button->set_color(Color(1, 0, 0, 1));
    button->set_material(greyed);
    Frame();

    ExpectColor(At(50, 188), Color32(255, 0, 0), 12);
    ExpectColor(At(50, 12), Color32(0, 0, 255), 12);
    ExpectColor(At(50, 100), Color32(128, 0, 128), 12);
    // 0.299 x 255 is about 76.
    ExpectColor(At(160, 100), Color32(76, 76, 76));  // red's luma
}

TEST_F(UIRenderTest, CameraCanvasDrawsWithItsCamera) {
    Camera* camera = AddCamera(Vector3(0, 0, -10), false, Color(0, 0, 1, 1));
    auto* canvas = canvasObject->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Ref<Camera>(camera);
    // Even on a plane 5 units before a perspective camera, canvas units must come out as pixels:
    // the badge covers 80..120, and 130 shows the camera's clear colour.
    canvas->planeDistance = 5;
    Add<Image>("Badge", Vector2(40, 40))->set_color(Color(1, 0, 0, 1));
    Frame();
    ExpectColor(At(kCentre, kCentre), kRed);
    ExpectColor(At(kCentre + 30, kCentre), Color32(0, 0, 255));
}

TEST_F(UIRenderTest, WorldTextFloatsAtItsObjectInItsColour) {
    AddCamera(Vector3(0, 0, -10), true)->orthographicSize = 1;  // 100 pixels a unit
    GameObject* go = GameObject::Create("Damage");
    // Half a unit to the right at 100 pixels a unit is pixel 150. The mirrored point at 50 must
    // stay empty.
    go->transform()->set_position(Vector3(0.5f, 0, 0));
    auto* text = go->AddComponent<WorldText>();
    text->text = "\xe2\x96\x88";  // a full block
    text->fontSize = 100;
    text->characterSize = 0.1f;  // 100 font pixels are one unit
    text->anchor = TextAnchor::MiddleCenter;
    text->color = Color(1, 0, 0, 1);
    Frame();
    ExpectColor(At(150, kCentre), kRed, 20);
    ExpectColor(At(50, kCentre), kBlack);
}

TEST_F(UIRenderTest, InterfaceLabelsDrawAboveTheCanvasesWhereTheirPassPutsThem) {
    // A blue overlay canvas over the whole screen: the labels must show on top of it.
    Add<Image>("Backdrop", Vector2(kSize, kSize))->set_color(Color(0, 0, 1, 1));
    GUIStyle red;
    red.alignment = TextAnchor::MiddleCenter;
    red.fontSize = 40;
    red.textColor = Color(1, 0, 0, 1);
    GUIStyle green = red;
    green.textColor = Color(0, 1, 0, 1);
    const std::string block = "\xe2\x96\x88";  // a full block
    // Screen rectangles from the top left, y down.
    const int pass = GUI::AddPass([&] {
        // The first label's middle is 50 pixels from the top, which is y = 150 when read from the
        // bottom. The second is centred 150 from the top and so read at y = 50.
        GUI::Label(Rect(20, 20, 60, 60), block, red);
        GUI::Label(Rect(120, 120, 60, 60), block, green);
    });
    Frame();
    ExpectColor(At(50, kSize - 50), kRed, 20);  // read back from the bottom
    ExpectColor(At(150, kSize - 150), kGreen, 20);
    ExpectColor(At(150, kSize - 50), Color32(0, 0, 255), 20);

    // The pass refers to the styles and the string of this test by reference, so it must be gone
    // before they go out of scope. The next frame shows the bare backdrop where the red label was.
    GUI::RemovePass(pass);
    Frame();
    ExpectColor(At(50, kSize - 50), Color32(0, 0, 255), 20);
}


TEST_F(UIRenderTest, AGreyScaleEffectGreysTheTextureAndSwitchesWithItsComponent) {
    auto* image = Add<Image>("Icon", Vector2(160, 160));
    // The 8 texels stretch to 20 pixels each, so the red edge covers x 20..60 and holds the sample
    // at 25.
    image->set_sprite(FramedSprite(8, 2, Color(1, 0, 0, 1), Color(0, 1, 0, 1)));
    // Nothing is set on the effect before the first frame, so its defaults must already give full
    // grey.
    auto* grey = image->gameObject()->AddComponent<UIColorEffect>();
    Frame();
    // Luma of the texels: green 0.587, red 0.299.
    ExpectColor(At(kCentre, kCentre), Color32(150, 150, 150));
    ExpectColor(At(25, kCentre), Color32(76, 76, 76));

    // Half way between the texel and its grey: green (0, 255, 0) and (150, 150, 150) meet at about
    // (75, 202, 75).
    grey->effectFactor = 0.5f;
    Frame();
    ExpectColor(At(kCentre, kCentre), Color32(75, 202, 75));

    grey->set_enabled(false);
    Frame();
    ExpectColor(At(kCentre, kCentre), kGreen);
    // Switched on again first, so that the mode None alone accounts for the unchanged green.
    grey->set_enabled(true);
    grey->effectMode = UIColorEffect::EffectMode::None;
    Frame();
    ExpectColor(At(kCentre, kCentre), kGreen);
}

TEST_F(UIRenderTest, AShineEffectBrightensABandThatMovesWithItsLocation) {
    // 160 wide from x = 20; the band runs along x, a quarter of the width, hard-edged.
    auto* image = Add<Image>("Icon", Vector2(160, 160));
    image->set_color(Color(0.2f, 0.2f, 0.2f, 1));
    auto* shine = image->gameObject()->AddComponent<UIShineEffect>();
    shine->rotation = 0;
    shine->softness = 0;
    shine->brightness = 0.5f;
    shine->location = 0.5f;
    // A plain neighbour drawn in the same run must stay plain.
    Add<Image>("Plain", Vector2(10, 10), nullptr, Vector2(0, 90))->set_color(Color(0.2f, 0.2f, 0.2f, 1));
    Frame();
    // 0.2 x 255 = 51. The band adds its brightness to the colour: 0.2 + 0.5 = 0.7, or 178.5,
    // expected as 179.
    const Color32 dark(51, 51, 51), lit(179, 179, 179);
    ExpectColor(At(kCentre, kCentre), lit);
    ExpectColor(At(kCentre, 30), lit);  // across the whole height
    ExpectColor(At(40, kCentre), dark);
    ExpectColor(At(160, kCentre), dark);
    // The neighbour spans 95..105 across, right in line with the band, and has the icon's colour,
    // so a shine leaking into it would show.
    ExpectColor(At(kCentre, 190), dark);

    // Location 0 puts the band just before the graphic; 0.75 near its far end.
    shine->location = 0;
    Frame();
    ExpectColor(At(kCentre, kCentre), dark);
    ExpectColor(At(22, kCentre), dark);
    shine->location = 0.75f;
    Frame();
    ExpectColor(At(kCentre, kCentre), dark);
    ExpectColor(At(150, kCentre), lit);

    // Pixel 150 was lit a frame ago, so dark here means that the disabled component has stopped
    // acting.
    shine->set_enabled(false);
    Frame();
    ExpectColor(At(150, kCentre), dark);
}

TEST_F(UIRenderTest, APlayingShineSweepsInRealTimeAndWaitsBetweenSweeps) {
    auto* image = Add<Image>("Icon", Vector2(160, 160));
    auto* shine = image->gameObject()->AddComponent<UIShineEffect>();
    shine->play = true;
    shine->duration = 1;
    shine->loopDelay = 0.5f;
    // With scaled time the location would not move at all, so the checks below prove that the
    // sweep uses unscaled time.
    Time::set_timeScale(0);  // a paused game still shines
    for (int i = 0; i < 25; ++i) Frame();  // 0.5 s of frames
    EXPECT_NEAR(shine->location, 0.5f, 0.03f);
    // Each frame steps 0.02 s, so 60 frames make 1.2 s: past the sweep of 1 s and inside the
    // pause, which lasts until 1.5 s.
    for (int i = 0; i < 35; ++i) Frame();
    EXPECT_FLOAT_EQ(shine->location, 1.0f);  // waiting
    // 80 frames make 1.6 s, a tenth of the way into the second sweep.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_LT(shine->location, 0.3f);  // the next sweep
    // The time scale is global and would otherwise leave later tests paused.
    Time::set_timeScale(1);
}

}  // namespace
}  // namespace gl_test

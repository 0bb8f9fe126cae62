// The interface's shader effects as the player sees them: drawn offscreen and read back.
#include "../UITestWorld.h"

#include "ui/meta/UIRank.h"
#include "ui/widgets/ClickableBehavior.h"

#include "engine/gl/Display.h"
#include "engine/testing/OffscreenDisplay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace game::testing {
namespace {

// The reference screen at a fifth of its size: 225 x 487 pixels.
class EffectsDrawnTest : public UITestWorld {
protected:
    // Without a GL context there are no pixels to read, so the test is skipped and not failed.
    void SetUp() override {
        if (!display.open()) GTEST_SKIP() << "no GL ES 3 context can be made here";
    }

    // Takes a point in display pixels and drops the fraction, since a pixel is addressed by whole
    // numbers.
    static engine::Color32 At(engine::Vector2 point) {
        return engine::Display::ReadPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    // Grey means red and green each lie within 6 of blue. Blue must also exceed 20, so a black
    // pixel, such as one where nothing was drawn, does not pass: (100, 103, 98) is grey, (0, 0, 0)
    // is not.
    static bool Grey(engine::Color32 c) { return std::abs(c.r - c.b) < 6 && std::abs(c.g - c.b) < 6 && c.b > 20; }

    engine::testing::OffscreenDisplay display{225, 487};
};

TEST_F(EffectsDrawnTest, ADisabledButtonRendersGreyAndItsShineStops) {
    engine::RectTransform* rect = AddRect("Button", canvasObject->transform(), {0, 0}, {600, 300});
    engine::GameObject* object = rect->gameObject();
    object->SetActive(false);
    object->AddComponent<engine::Button>();
    engine::RectTransform* face = AddRect("Face", rect->transform(), {0, 0}, {600, 300});
    // This colour comes to about (26, 102, 255) in bytes, which is why the checks ask for blue
    // above 200 and red below 60.
    face->gameObject()->AddComponent<engine::Image>()->set_color(engine::Color(0.1f, 0.4f, 1, 1));
    auto* grey = face->gameObject()->AddComponent<engine::UIColorEffect>();
    // Off at first, so the face is drawn in its own blue until the button is disabled.
    grey->set_enabled(false);
    auto* shine = face->gameObject()->AddComponent<engine::UIShineEffect>();
    shine->brightness = 0;  // switched, but drawing nothing that would hide the colour
    // Added last, once the face and its two effects exist, and before the object is switched on.
    object->AddComponent<ClickableBehavior>();
    object->SetActive(true);
    engine.StepFrame();
    const engine::Vector2 centre = Centre(face);
    const engine::Color32 blue = At(centre);
    EXPECT_GT(blue.b, 200);
    EXPECT_LT(blue.r, 60);
    EXPECT_TRUE(shine->enabled());

    object->GetComponent<engine::Button>()->set_interactable(false);
    // Two frames leave room for the widget to notice the change in one and for the new look to be
    // drawn in the next.
    engine.StepFrame();
    engine.StepFrame();
    // The channels are cast to int so that a failure prints numbers and not characters.
    EXPECT_TRUE(Grey(At(centre))) << int(At(centre).r) << "," << int(At(centre).g) << "," << int(At(centre).b);
    EXPECT_FALSE(shine->enabled());

    // Enabling again must undo both changes: the blue returns and the shine is switched back on.
    object->GetComponent<engine::Button>()->set_interactable(true);
    engine.StepFrame();
    engine.StepFrame();
    EXPECT_GT(At(centre).b, 200);
    EXPECT_LT(At(centre).r, 60);
    EXPECT_TRUE(shine->enabled());
}

TEST_F(EffectsDrawnTest, TheRankIconShinesOnlyInTheShinyState) {
    engine::RectTransform* icon = AddRect("League", canvasObject->transform(), {0, 0}, {500, 500});
    auto* image = icon->gameObject()->AddComponent<engine::Image>();
    auto* shine = icon->gameObject()->AddComponent<engine::UIShineEffect>();
    shine->rotation = 0;
    // Puts the band halfway across the icon, so the centre pixel lies inside it.
    shine->location = 0.5f;
    shine->set_enabled(false);
    engine::RectTransform* label = AddRect("Name", icon->transform(), {0, -400}, {300, 80});
    label->gameObject()->AddComponent<engine::Text>()->set_text("Bronze");
    auto* rank = icon->gameObject()->AddComponent<UIRank>();
    rank->rectTransform = engine::Ref<engine::RectTransform>(icon);
    rank->image = engine::Ref<engine::Image>(image);
    rank->shiny = engine::Ref<engine::UIShineEffect>(shine);
    rank->name = engine::Ref<engine::Text>(label->GetComponent<engine::Text>());
    rank->darkColor = engine::Color(0.2f, 0.2f, 0.2f, 1);
    const engine::Vector2 centre = Centre(icon);

    rank->SetState(UIRank::RankState::Dark);
    engine.StepFrame();
    const int dark = At(centre).r;
    // The dark colour of 0.2 is 51 out of 255. The measured value serves as the baseline for the
    // later checks.
    EXPECT_NEAR(dark, 51, 8);

    rank->SetState(UIRank::RankState::Shiny);
    engine.StepFrame();
    EXPECT_TRUE(shine->enabled());
    // White at the band's centre; the icon's edge, outside the band, keeps its colour.
    const engine::Vector2 edge = centre - engine::Vector2(static_cast<float>(icon->rect().width) * 0.45f / 5, 0);
    // The edge point lies 500 * 0.45 / 5 = 45 pixels left of the centre. The icon is drawn 100
    // pixels wide, so the point is 5 pixels inside its border.
    EXPECT_EQ(At(centre).r, 255);
    image->set_color(engine::Color(0.2f, 0.2f, 0.2f, 1));  // dimmed by hand: the band still shows over it
    engine.StepFrame();
    EXPECT_GT(At(centre).r, dark + 100);
    EXPECT_NEAR(At(edge).r, dark, 8);

    rank->SetState(UIRank::RankState::Visible);
    // Set after the state, so a colour written by SetState cannot replace it. With a dark image, a
    // band still drawn at the centre would stand out.
    image->set_color(engine::Color(0.2f, 0.2f, 0.2f, 1));
    engine.StepFrame();
    EXPECT_FALSE(shine->enabled());
    EXPECT_NEAR(At(centre).r, dark, 8);
}

}  // namespace
}  // namespace game::testing

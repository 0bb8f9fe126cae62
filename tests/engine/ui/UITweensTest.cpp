/*
 * Runs the fade, move and counter shortcuts together on one engine, steps past their 0.1 s length
 * and checks that each target holds its exact end value. It then checks that tweens can be stopped
 * through their target.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/text/CultureInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(UITweensTest, FadeMoveAndCountReachTheirEnds) {
    engine::testing::TestEngine engine;
    // The counter's digit grouping depends on the current culture, which is global and therefore
    // reset at the end.
    CultureInfo::SetCurrent(*CultureInfo::Find("en-US"));
    auto* go = GameObject::Create("widget");
    auto* rect = go->AddComponent<RectTransform>();
    auto* image = go->AddComponent<Image>();
    auto* group = go->AddComponent<CanvasGroup>();
    auto* label = GameObject::Create("label")->AddComponent<Text>();
    TweenShortcuts::Fade(image, 0, 0.1f);
    TweenShortcuts::Fade(group, 0.5f, 0.1f);
    TweenShortcuts::AnchorPosY(rect, 40, 0.1f);
    TweenShortcuts::CounterTo(label, 0, 12000, 0.1f);
    engine.StepFrames(6);
    EXPECT_FLOAT_EQ(image->color().a, 0);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 40);
    EXPECT_EQ(label->text(), "12,000");
    // At one second long this tween cannot have finished by itself, so an inactive handle proves
    // the kill.
    Tween pending = TweenShortcuts::Fade(image, 1, 1);
    Tweens::Kill(image);
    EXPECT_FALSE(pending.IsActive());
    CultureInfo::ResetCurrent();
}

}  // namespace

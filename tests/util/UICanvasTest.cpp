/*
 * Checks how a UICanvas marker finds the Canvas beside it, and how GetMasterCanvas uses that
 * marker to pick one canvas among several. Both tests build their objects in a UtilWorld made
 * without game data.
 */
#include "UtilTestWorld.h"

#include "ui/UICanvas.h"
#include "util/TavikUtilities.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

namespace {

TEST(UICanvasTest, AnswersTheCanvasOnItsOwnObjectOnly) {
    utiltest::UtilWorld world(false);
    auto* root = engine::GameObject::Create("Screens");
    // The marker is added before its canvas so that the first lookup comes up empty; that miss
    // must not be remembered.
    auto* marker = root->AddComponent<game::UICanvas>();
    auto* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    child->AddComponent<engine::Canvas>();
    EXPECT_EQ(marker->Canvas(), nullptr) << "a canvas below is not the marker's";

    // Asked before the canvas came: still found once it is there.
    auto* canvas = root->AddComponent<engine::Canvas>();
    EXPECT_EQ(marker->Canvas(), canvas);
    // Asking again covers the repeated lookup, which has to agree with the first.
    EXPECT_EQ(marker->Canvas(), canvas);

    // A copy made after the lookup answers its own canvas, not the original's.
    engine::GameObject* copy = engine::Instantiate(root);
    auto* copyCanvas = copy->GetComponent<engine::Canvas>();
    ASSERT_NE(copyCanvas, nullptr);
    EXPECT_NE(copyCanvas, canvas);
    EXPECT_EQ(copy->GetComponent<game::UICanvas>()->Canvas(), copyCanvas);

    // A destroyed canvas is not answered.
    engine::DestroyImmediate(canvas);
    // DestroyImmediate takes effect at once, so no frame is stepped before asking.
    EXPECT_EQ(marker->Canvas(), nullptr);
}

TEST(TavikUtilitiesTest, MasterCanvasIsTheMarkedCanvasEvenWhenInactive) {
    utiltest::UtilWorld world(false);
    // An unmarked, active canvas created first: a search for just any canvas would return this
    // one.
    engine::GameObject::Create("Plain")->AddComponent<engine::Canvas>();
    auto* screens = engine::GameObject::Create("Screens");
    screens->AddComponent<game::UICanvas>();
    auto* canvas = screens->AddComponent<engine::Canvas>();
    screens->SetActive(false);
    EXPECT_EQ(game::TavikUtilities::GetMasterCanvas(), canvas);
}

}  // namespace

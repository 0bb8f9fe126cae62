/*
 * Draws a debug string in world space while a WorldTextCleaner runs, and checks that the cleaner
 * destroys an ordinary scene text but spares the pooled one.
 */
#include "debug/Varrow.h"
#include "debug/VarrowTemplates.h"
#include "debug/WorldTextCleaner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/WorldText.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(WorldTextPoolTest, CleanerLeavesTheDebugToolkitsOwnTexts) {
    engine::testing::TestEngine engine;
    VarrowTemplates::Register();
    engine::GameObject::Create("Cleaner")->AddComponent<WorldTextCleaner>();
    engine::Ref<engine::GameObject> scene = engine::GameObject::Create("Scene Text");
    scene->AddComponent<engine::WorldText>();
    // The same string is drawn in three frames and the pool still holds one text, so a text is
    // reused from frame to frame.
    for (int frame = 0; frame < 3; ++frame) {
        Varrow::DrawString3D({0, 0, 0}, engine::Quaternion::identity(), "kept", engine::TextAnchor::MiddleCenter,
                             engine::Color(1, 0, 0, 1));
        engine.StepFrame();
    }
    EXPECT_FALSE(scene);
    ASSERT_NE(Varrow::Instance(), nullptr);
    ASSERT_EQ(Varrow::Instance()->worldTexts().size(), 1u);
    EXPECT_TRUE(Varrow::Instance()->worldTexts()[0]);
    EXPECT_EQ(Varrow::Instance()->worldTexts()[0]->text, "kept");
}

}  // namespace
}  // namespace game

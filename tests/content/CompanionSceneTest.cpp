#include "ContentTestWorld.h"

#include "content/companion/CompanionScene.h"

#include "lanlink/companion/ButtonServerConnect.h"
#include "lanlink/companion/InputListener.h"
#include "lanlink/companion/LANClient.h"
#include "lanlink/companion/ScreenReceiver.h"
#include "lanlink/companion/VibrationReceiver.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace content::testing {
namespace {

TEST(CompanionScene, WiresTheListTheStreamAndTheSwitches) {
    ResetFrameworkStatics();
    engine::testing::TestEngine world;
    RegisterCompanionScene();
    engine::SceneManager::LoadScene(CompanionScenePath());
    const auto companions = engine::FindObjectsOfType<game::LANClient>(true);
    ASSERT_EQ(companions.size(), 1u);
    game::LANClient* companion = companions[0];
    companion->AutoStart = false;
    world.StepFrame();

    ASSERT_TRUE(companion->serverListParent);
    ASSERT_NE(companion->serverListParent->parent(), nullptr);
    EXPECT_TRUE(companion->serverListParent->parent()->gameObject()->activeSelf());
    ASSERT_TRUE(companion->exitButtonParent);
    EXPECT_FALSE(companion->exitButtonParent->gameObject()->activeSelf());
    ASSERT_TRUE(companion->sr);
    EXPECT_TRUE(companion->sr->screenStream);
    EXPECT_TRUE(companion->vr);
    EXPECT_NE(companion->gameObject()->GetComponent<game::InputListener>(), nullptr);
    engine::GameObject* button = engine::AssetRegistry::GetTemplate(ServerButtonTemplateName());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(companion->serverButtonTemplate.Get(), button);
    EXPECT_NE(button->GetComponent<game::ButtonServerConnect>(), nullptr);

    for (engine::Toggle* toggle : engine::FindObjectsOfType<engine::Toggle>(true)) toggle->set_isOn(false);
    EXPECT_FALSE(companion->AutoReconnectOnLost);
    EXPECT_FALSE(companion->ReceiveStream);
    EXPECT_FALSE(companion->ReceiveVibrations);
    EXPECT_FALSE(companion->SendInputs);
}

}  // namespace
}  // namespace content::testing

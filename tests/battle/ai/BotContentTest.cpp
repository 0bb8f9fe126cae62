#include "../BattleTestWorld.h"

#include "battle/ai/AISupportBehaviors.h"
#include "battle/ai/BotInputs.h"
#include "battle/buildings/CaptainMergeZone.h"
#include "content/maps/MapAssets.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using engine::GameObject;
using engine::Vector3;

bool Investing(const game::BotInputs& bot) {
    const game::AIBehavior* current = bot.currentBehavior();
    return dynamic_cast<const game::AIInvestCaptain*>(current) || dynamic_cast<const game::AIInvestCaptainSparsely*>(current);
}

// A bot of the authored template standing on its own merge zone, its pack refilled every second as
// its towers would: it merges, and within a bounded time it leaves for something else.
TEST(BotContentTest, ABotOnItsOwnMergeZoneStopsInvestingAndMovesOn) {
    BattleWorld world;
    GameObject* land = GameObject::Create("Land");
    land->set_layer(content::kMapGroundLayer);
    land->transform()->set_position({10, -0.5f, 0});
    land->AddComponent<engine::BoxCollider>()->size = {50, 1, 20};
    world.Tower({25, 0, 0}, -1, 100);  // somewhere else to go
    world.engine.StepFrame();
    auto* surface = GameObject::Create("NavMesh")->AddComponent<engine::NavMeshSurface>();
    surface->layerMask = engine::LayerMask(content::NavigationLayerMask());
    surface->voxelSize = 0.25f;
    surface->BuildNavMesh();
    ASSERT_TRUE(surface->hasNavMeshData());

    GameObject* zoneObject = GameObject::Create("Merge Zone");
    GameObject::Create("Circle")->transform()->SetParent(zoneObject->transform(), false);
    auto* trigger = zoneObject->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->center = {0, 1, 0};
    trigger->size = {2.4f, 2, 2.4f};
    auto* zone = zoneObject->AddComponent<game::CaptainMergeZone>();
    world.engine.StepFrame();
    zone->SetTeam(1);

    world.data->isLevelGenerated->SetValue(true);
    game::BotController* captain = world.Captain(1, {0, 0, 0});
    auto* bot = captain->GetComponentInChildren<game::BotInputs>();
    ASSERT_NE(bot, nullptr);
    auto reinforce = [&](int count) {
        for (int i = 0; i < count; ++i)
            world.Soldier(captain, {-1.5f - 0.5f * static_cast<float>(i % 4), 0, -1.0f + 0.7f * static_cast<float>(i / 4)});
    };
    reinforce(12);

    bool invested = false;
    float leftAfter = -1;
    const int startLevel = captain->mergeLevel;
    for (int second = 0; second < 90 && leftAfter < 0; ++second) {
        if (captain->soldiers.size() < 12) reinforce(4);
        world.engine.StepSeconds(1);
        invested = invested || Investing(*bot);
        const float fromZone = Vector3::Distance(captain->transform()->position(), zoneObject->transform()->position());
        if (invested && !Investing(*bot) && fromZone > 3) leftAfter = static_cast<float>(second + 1);
    }
    EXPECT_TRUE(invested) << "on its own zone with a pack, the bot merges first";
    EXPECT_GT(captain->mergeLevel, startLevel);
    ASSERT_GE(leftAfter, 0) << "still merging at level " << captain->mergeLevel;
    EXPECT_LE(leftAfter, 45) << "left its zone after " << leftAfter << " s";
}

}  // namespace
}  // namespace battletest

#include "content/Content.h"
#include "content/maps/MapAssets.h"
#include "content/maps/Maps.h"

#include "battle/map/MapAssetFile.h"
#include "battle/map/MapAssetsData.h"
#include "util/StartupHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

TEST(BuiltInMapsTest, EveryMapLoadsAndHoldsAFullMatch) {
    content::RegisterMaps();
    const std::vector<std::string> names = content::MapNames();
    ASSERT_GE(names.size(), 2u);
    engine::LogCapture log;
    for (const std::string& name : names) {
        std::unique_ptr<game::MapObject> map = game::MapAssetFile::LoadResource(name);
        ASSERT_TRUE(map) << name;
        EXPECT_EQ(map->name, name);
        EXPECT_TRUE(map->CanHoldTeams(5)) << name;
    }
    EXPECT_FALSE(game::MapAssetFile::LoadResource("NoSuchMap"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Map 'NoSuchMap' is not built in"));
}

}  // namespace

namespace {

// What a unit stands on is what is drawn: each walkable tile's slab ends at its collider's top.
TEST(MapAssetsTest, TilesAreDrawnUpToTheGroundTheyWalkOn) {
    engine::testing::TestEngine engine;
    game::RegisterStartupHooks();
    content::Register();
    game::MapAssetsData* assets = content::MapAssets();
    ASSERT_TRUE(assets);
    for (game::TileData kind : {game::TileData::Ground, game::TileData::VerticalBridge, game::TileData::MergeZone}) {
        ASSERT_FALSE(assets->templates[kind].empty());
        engine::GameObject* tile = assets->templates[kind].back().Get();
        ASSERT_TRUE(tile);
        const auto* filter = tile->GetComponent<engine::MeshFilter>();
        const auto* box = tile->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(filter && filter->sharedMesh() && box) << tile->name;
        const engine::Bounds drawn = filter->sharedMesh()->bounds();
        EXPECT_NEAR(drawn.max().y, box->center.value().y + box->size.value().y / 2, 1e-5f) << tile->name;
        EXPECT_NEAR(drawn.min().y, box->center.value().y - box->size.value().y / 2, 1e-5f) << tile->name;
    }
}

}  // namespace

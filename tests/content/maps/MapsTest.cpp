#include "content/maps/Maps.h"

#include "battle/map/MapAssetFile.h"

#include "engine/core/Log.h"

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

/*
 * Runs the map commands on real files in a temporary folder and checks their exit codes, where 0
 * means success, and what they leave on disk. GenerateMap creates a file or regenerates one from
 * the settings stored in it. A command that fails must leave the file's text exactly as it was.
 */
#include "battle/map/MapCommands.h"

#include "battle/map/MapAssetFile.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::FileSystem;

class MapCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        // One folder per test and process: tests run side by side.
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::path(testing::TempDir()) /
                 ("map_commands_" + std::string(test->name()) + "_" + std::to_string(::getpid()));
        // Clears what an interrupted run may have left, since GenerateMap would take its settings
        // from a file already there.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(MapCommandsTest, OneSeedWritesOneMapWithTheSettingsAlreadyThere) {
    const fs::path a = folder / "A.json";
    const fs::path b = folder / "B.json";
    // Neither file exists yet, so both maps start from the default settings and differ in nothing
    // but their path.
    ASSERT_EQ(game::MapCommands::GenerateMap(a, 11u), 0);
    ASSERT_EQ(game::MapCommands::GenerateMap(b, 11u), 0);
    EXPECT_EQ(FileSystem::ReadAllTextAt(a), FileSystem::ReadAllTextAt(b));

    // Regenerating keeps the stored settings.
    std::unique_ptr<game::MapObject> map = game::MapAssetFile::Load(a);
    ASSERT_TRUE(map);
    map->islandsSize = {3, 4};
    // The test sets mapSize but not width. Width 41 after the next run shows that the stored
    // mapSize was read and applied.
    map->mapSize = {41, 41};
    ASSERT_TRUE(game::MapAssetFile::Store(*map, a));
    ASSERT_EQ(game::MapCommands::GenerateMap(a, 12u), 0);
    map = game::MapAssetFile::Load(a);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->islandsSize, engine::Vector2Int(3, 4));
    EXPECT_EQ(map->width, 41);
}

TEST_F(MapCommandsTest, RefusedFilesAndBadBridgesLeaveTheFileAlone) {
    // This is valid JSON that lacks the other fields, so both commands fail while reading it.
    const fs::path broken = folder / "Broken.json";
    { std::ofstream(broken) << "{\"width\": 3}"; }
    engine::LogCapture log;
    EXPECT_NE(game::MapCommands::GenerateMap(broken, 1u), 0);
    EXPECT_NE(game::MapCommands::FillUnwalkableColliderCorners(broken), 0);
    EXPECT_EQ(FileSystem::ReadAllTextAt(broken), std::optional<std::string>("{\"width\": 3}"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Map file 'Broken.json' refused"));

    const fs::path map = folder / "Map.json";
    ASSERT_EQ(game::MapCommands::GenerateMap(map, 2u), 0);
    const auto before = FileSystem::ReadAllTextAt(map);
    EXPECT_NE(game::MapCommands::BuildBridge(map, {1, 1}, {4, 5}), 0) << "not along one axis";
    // The map is 63 cells high, so its last row is 62 and y = 63 is one past it.
    EXPECT_NE(game::MapCommands::BuildBridge(map, {1, 1}, {1, 63}), 0) << "off the map";
    EXPECT_EQ(FileSystem::ReadAllTextAt(map), before);

    EXPECT_EQ(game::MapCommands::BuildBridge(map, {2, 2}, {2, 8}), 0);
    std::unique_ptr<game::MapObject> bridged = game::MapAssetFile::Load(map);
    ASSERT_TRUE(bridged);
    bridged->Refresh();
    // The bridge covers the cells strictly between its ends (2, 2) and (2, 8), which are rows 3 to
    // 7.
    for (int y = 3; y <= 7; ++y) EXPECT_EQ(bridged->map.Get(2, y), game::TileData::VerticalBridge) << y;
    EXPECT_EQ(game::MapCommands::FillUnwalkableColliderCorners(map), 0);
}

}  // namespace

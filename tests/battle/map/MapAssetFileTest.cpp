/*
 * Checks the JSON form of a map asset: writing, reading back, refusing malformed text and loading
 * or storing on disk. Read returns either a map or an error that names the file, the field and the
 * reason; Load turns such an error into a log entry and a null map. The refusal tests start from
 * SmallMap, a valid document, and spoil one thing at a time, so the expected message can come from
 * that change alone. A map that was read needs Refresh before its composed cells can be compared.
 */
#include "battle/map/MapAssetFile.h"

#include "battle/map/MapTestUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using engine::Vector2Int;
using game::MapAssetFile;
using game::MapObject;
using game::TileData;
using nlohmann::json;

TEST(MapAssetFileTest, WriteThenReadKeepsTheMapAndItsFieldOrder) {
    // The generator draws from the engine's global random state, so a fixed seed makes the map the
    // same on each run.
    engine::Random::InitState(3);
    MapObject generated;
    // Settings are moved to chosen values so that the checks after reading cover what was written.
    generated.islandsSize = {4, 7};
    generated.allowSameAsPreviousDirection = false;
    generated.GenerateMap();
    const std::string text = MapAssetFile::Write(generated);

    const json document = json::parse(text);
    // The stored field order is the asset's declaration order.
    const auto ordered = nlohmann::ordered_json::parse(text);
    // ordered_json keeps the keys as they stand in the text. The plain json type sorts them by
    // name and would hide a change of order.
    std::vector<std::string> keys;
    for (auto it = ordered.begin(); it != ordered.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"islandsSize", "initialForkRange", "forkLengthRange",
                                              "allowSameAsPreviousDirection", "distance", "mapSize", "width", "height",
                                              "pivot", "islands", "entities"}));
    std::vector<std::string> islandKeys;
    for (auto it = ordered["islands"][0].begin(); it != ordered["islands"][0].end(); ++it)
        islandKeys.push_back(it.key());
    // Islands have a field order of their own, with the cells first and their size last.
    EXPECT_EQ(islandKeys, (std::vector<std::string>{"serializedData", "pivot", "position", "serializedSize"}));

    MapAssetFile::ReadResult read = MapAssetFile::Read(text, "maps/Generated.json");
    ASSERT_TRUE(read) << read.error;
    MapObject& map = *read.map;
    // The name is not among the stored fields; it comes from the file name without folder and
    // extension.
    EXPECT_EQ(map.name, "Generated");
    EXPECT_EQ(map.islandsSize, Vector2Int(4, 7));
    EXPECT_FALSE(map.allowSameAsPreviousDirection);
    EXPECT_EQ(map.width, 63);
    EXPECT_EQ(map.pivot, generated.pivot);
    ASSERT_EQ(map.islands->size(), generated.islands->size());
    for (size_t i = 0; i < map.islands->size(); ++i) {
        const game::Island& a = (*map.islands)[i];
        const game::Island& b = (*generated.islands)[i];
        EXPECT_EQ(a.position, b.position);
        EXPECT_EQ(a.pivot, b.pivot);
        EXPECT_EQ(maptest::Rows(a), maptest::Rows(b)) << "island " << i;
    }
    ASSERT_EQ(map.entities->size(), generated.entities->size());
    // Reading fills the island and entity lists. Refresh composes the cells from them, and must
    // run before the grids are compared.
    map.Refresh();
    EXPECT_EQ(maptest::Rows(map.map), maptest::Rows(generated.map));
    // Writing the map that was read gives the same text, character for character, so a load and
    // store cycle leaves a file's content stable.
    EXPECT_EQ(MapAssetFile::Write(map), text);

    // The world point of the first island's tower.
    const game::Island& first = (*map.islands)[0];
    const engine::Vector3 tower = map.CellToWorld(first.position + first.pivot, 3.0f);
    // The map is 63 wide and high, so the centre cell is 63 div 2 = 31. The z term is reversed
    // because growing y runs toward minus z.
    EXPECT_FLOAT_EQ(tower.x, 3.0f * static_cast<float>(first.position.x + first.pivot.x - 31));
    EXPECT_FLOAT_EQ(tower.z, 3.0f * static_cast<float>(31 - first.position.y - first.pivot.y));
}

// A small valid map: two 3 x 3 islands, one in each half, and one override.
json SmallMap() {
    // A braced list of pairs that start with a string becomes a JSON object, here {"x": ..., "y":
    // ...}.
    auto v = [](int x, int y) { return json{{"x", x}, {"y", y}}; };
    // Cells are stored column by column: element 4 is (1, 1), the tower that the island's pivot
    // must name, and element 8 is (2, 2), the merge zone.
    const json core = {2, 2, 2, 2, 10, 2, 2, 2, 11};
    return json{{"islandsSize", v(3, 5)},
                {"initialForkRange", v(0, 2)},
                {"forkLengthRange", v(1, 3)},
                {"allowSameAsPreviousDirection", true},
                {"distance", v(0, 2)},
                {"mapSize", v(9, 10)},
                {"width", 9},
                {"height", 10},
                {"pivot", v(4, 5)},
                {"islands",
                 {{{"serializedData", core}, {"pivot", v(1, 1)}, {"position", v(1, 1)}, {"serializedSize", v(3, 3)}},
                  {{"serializedData", core}, {"pivot", v(1, 1)}, {"position", v(5, 6)}, {"serializedSize", v(3, 3)}}}},
                {"entities", {{{"position", v(0, 0)}, {"value", 1}}}}};
}

TEST(MapAssetFileTest, SmallMapReadsAndComposes) {
    MapAssetFile::ReadResult read = MapAssetFile::Read(SmallMap().dump(), "Small.json");
    ASSERT_TRUE(read) << read.error;
    read.map->Refresh();
    const auto rows = maptest::Rows(read.map->map);
    // The override (0, 0) with value 1 shows as a blocking cell. The first island starts at (1,
    // 1), so its tower stands on (2, 2) and its merge zone on (3, 3).
    EXPECT_EQ(rows[0], "#        ");
    EXPECT_EQ(rows[2], " .T.     ");
    EXPECT_EQ(rows[3], " ..M     ");
    EXPECT_EQ(rows[7], "     .T. ");
    // The map has two islands, so it offers a start for two teams and none for a third.
    EXPECT_TRUE(read.map->CanHoldTeams(2));
    EXPECT_FALSE(read.map->CanHoldTeams(3));
}

TEST(MapAssetFileTest, MalformedMapsAreRefusedNamingTheField) {
    struct Case {
        // The first member is a label for failure output. The field is the full path as the
        // message prints it, with list indexes, and the reason needs to match only the start of
        // the text that follows.
        const char* what;
        std::function<void(json&)> spoil;
        const char* field;
        const char* why;
    };
    // Some limits by number: the second island is 3 wide, so at x = 7 it would end at 10 on a map
    // 9 wide. Erasing element 8 leaves 8 cells for a 3 x 3 size. The positions 2147483647 and
    // 2147483646 overflow an int once the island's size is added, so the placement check must not
    // rely on that sum.
    const std::vector<Case> cases = {
        {"missing field", [](json& m) { m.erase("height"); }, "height", "is missing"},
        {"wrong kind", [](json& m) { m["allowSameAsPreviousDirection"] = 1; }, "allowSameAsPreviousDirection",
         "is not true or false"},
        {"fractional size", [](json& m) { m["width"] = 9.5; }, "width", "is not a whole number"},
        {"tiny map", [](json& m) { m["width"] = 2; }, "width", "must lie in 3..1024"},
        {"huge map", [](json& m) { m["height"] = 1 << 20; }, "height", "must lie in 3..1024"},
        {"reversed range",
         [](json& m) {
             // Both ends are valid numbers; the range is refused because it starts at 4 and ends
             // at 1.
             m["forkLengthRange"] = {{"x", 4}, {"y", 1}};
         },
         "forkLengthRange", "must be a range"},
        {"islands under 3", [](json& m) { m["islandsSize"]["x"] = 2; }, "islandsSize", "must be a range with 3"},
        {"vector not object",
         [](json& m) {
             // A list of plain numbers becomes a JSON array, so this is the wrong shape for a
             // vector although it holds two numbers.
             m["pivot"] = {4, 5};
         },
         "pivot", "is not a vector"},
        {"pivot off map", [](json& m) { m["pivot"]["x"] = 9; }, "pivot", "lies outside the map"},
        {"islands not array", [](json& m) { m["islands"] = 3; }, "islands", "is not an array"},
        {"island size zero", [](json& m) { m["islands"][1]["serializedSize"]["y"] = 0; }, "islands[1].serializedSize",
         "must lie between"},
        {"cell count", [](json& m) { m["islands"][0]["serializedData"].erase(8); }, "islands[0].serializedData",
         "holds 8 cells where its size asks 9"},
        {"unknown cell kind", [](json& m) { m["islands"][0]["serializedData"][3] = 7; }, "islands[0].serializedData[3]",
         "holds no cell kind: 7"},
        {"wildcard in a grid", [](json& m) { m["islands"][0]["serializedData"][3] = 255; },
         "islands[0].serializedData[3]", "holds no cell kind"},
        {"pivot not a tower",
         [](json& m) {
             // Cell (0, 0) lies inside the island but holds ground (2), so being in bounds is not
             // enough for an island's pivot.
             m["islands"][1]["pivot"] = {{"x", 0}, {"y", 0}};
         },
         "islands[1].pivot", "must be the island's tower cell"},
        {"island off map", [](json& m) { m["islands"][1]["position"]["x"] = 7; }, "islands[1].position",
         "places the island outside the map"},
        {"island before map", [](json& m) { m["islands"][0]["position"]["y"] = -1; }, "islands[0].position",
         "places the island outside the map"},
        {"island past the largest int", [](json& m) { m["islands"][1]["position"]["x"] = 2147483647; },
         "islands[1].position", "places the island outside the map"},
        {"island below the largest int", [](json& m) { m["islands"][1]["position"]["y"] = 2147483646; },
         "islands[1].position", "places the island outside the map"},
        {"entity off map", [](json& m) { m["entities"][0]["position"]["y"] = 10; }, "entities[0].position",
         "lies outside the map"},
        {"entity kind", [](json& m) { m["entities"][0]["value"] = 12; }, "entities[0].value", "holds no cell kind"},
        {"no player island", [](json& m) { m["islands"].erase(1); }, "islands",
         "has no island the player can start on"},
    };
    for (const Case& c : cases) {
        // A new document per case keeps one case's damage out of the next.
        json document = SmallMap();
        c.spoil(document);
        MapAssetFile::ReadResult read = MapAssetFile::Read(document.dump(), "Broken.json");
        EXPECT_FALSE(read) << c.what;
        EXPECT_NE(read.error.find("Map file 'Broken.json' refused: field '" + std::string(c.field) + "' " + c.why),
                  std::string::npos)
            << c.what << ": " << read.error;
    }
    // Text that ends in the middle of a list is refused as well, and so is valid JSON whose top
    // level is a list.
    EXPECT_FALSE(MapAssetFile::Read("{\"islands\": [", "Cut.json"));
    EXPECT_NE(MapAssetFile::Read("[1]", "List.json").error.find("not a JSON object"), std::string::npos);
}

TEST(MapAssetFileTest, AHugeOrDeepFieldIsRefusedWithAShortExcerpt) {
    // 100,000 nested lists would exhaust the stack of a reader that recurses without a depth
    // limit. The expected message shows that the limit applies before the field's type is looked
    // at.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string huge = "\"" + std::string(10'000'000, 'w') + "\"";
    struct Case {
        const char* field;
        std::string value;
        const char* why;
    };
    const Case cases[] = {
        {"width", deep, "not JSON: nested deeper than"},
        {"width", huge, "field 'width' is not a whole number: \"www"},
        {"pivot", huge, "field 'pivot' is not a vector"},
    };
    for (const Case& c : cases) {
        json document = SmallMap();
        // The value is spliced into the finished text through a placeholder, so the huge or deep
        // value never has to exist as a json object in the test. The 7 characters replaced are the
        // word PLACE and its two quotes.
        document[c.field] = "PLACE";
        std::string text = document.dump();
        text.replace(text.find("\"PLACE\""), 7, c.value);
        MapAssetFile::ReadResult read = MapAssetFile::Read(text, "Broken.json");
        EXPECT_FALSE(read) << c.field;
        EXPECT_NE(read.error.find(c.why), std::string::npos) << read.error.substr(0, 300);
        // The message quotes the start of the offending value, and this bound keeps a field of ten
        // million characters from filling the log.
        EXPECT_LT(read.error.size(), 300u) << c.field;
    }
}

TEST(MapAssetFileTest, LoadLogsARefusalAndStoreWritesWhatLoadReads) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("map_asset_file_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "Small.json";
    { std::ofstream(path) << SmallMap().dump(); }
    // The stream above was a temporary, so the file is flushed and closed before it is loaded
    // here.
    std::unique_ptr<MapObject> map = MapAssetFile::Load(path);
    ASSERT_TRUE(map);
    ASSERT_TRUE(MapAssetFile::Store(*map, path));
    std::unique_ptr<MapObject> again = MapAssetFile::Load(path);
    ASSERT_TRUE(again);
    // The maps are compared through their written text, which covers the stored fields in one
    // check.
    EXPECT_EQ(MapAssetFile::Write(*again), MapAssetFile::Write(*map));

    json broken = SmallMap();
    broken["entities"][0]["value"] = 99;
    { std::ofstream(path) << broken.dump(); }
    // The capture has to exist before the failing loads, as they report the reason through the log
    // and return just a null map.
    engine::LogCapture log;
    EXPECT_FALSE(MapAssetFile::Load(path));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Map file 'Small.json' refused: field 'entities[0].value'"));
    // An absent file gets its own message, about reading and not about a refused field.
    EXPECT_FALSE(MapAssetFile::Load(folder / "Absent.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Absent.json' could not be read"));
    std::filesystem::remove_all(folder);
}

}  // namespace

/*
 * Turns a map asset into JSON text and back, and moves that text to and from files and built-in
 * resources. Reading goes through a Reader that keeps the first fault; any fault gives a null map
 * and a message naming the field. The checks build on each other: settings and sides come first,
 * because islands and overrides are measured against the width and height. Write emits the keys
 * that Read looks for but validates nothing, so a bad map is noticed only when it is read.
 */
#include "battle/map/MapAssetFile.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/JsonCodec.h"
#include "engine/platform/TextResources.h"

#include <optional>

namespace game {

using engine::Vector2Int;
using Ordered = nlohmann::ordered_json;

namespace {

// ordered_json keeps keys in insertion order, so x is written before y.
Ordered WriteVector(Vector2Int v) {
    return Ordered{{"x", v.x}, {"y", v.y}};
}

std::string Text(Vector2Int v) {
    // Appended, not `"(" + string`: GCC 12 reports a false -Wrestrict inside that operator+ at -O2.
    std::string text = "(";
    text += std::to_string(v.x);
    text += ", ";
    text += std::to_string(v.y);
    text += ')';
    return text;
}

// Walks a parsed document, remembering the first fault with the path of the field it is in.
class Reader {
public:
    explicit Reader(std::string_view fileName) : _fileName(fileName) {}

    // The message doubles as the failure flag, so a fault must always come with text.
    bool failed() const { return !_error.empty(); }
    std::string error() const { return _error; }

    // Later faults are ignored, so callers may go on reading several fields and still report the
    // first. The result is always false.
    bool Fail(const std::string& field, const std::string& why) {
        if (_error.empty()) _error = "Map file '" + _fileName + "' refused: field '" + field + "' " + why;
        return false;
    }

    // The path is only for the message; name is the key looked up. The pointer leads into the
    // parsed document and is valid only as long as that document lives unchanged. A value that is
    // not an object has no members, so it too is reported as missing.
    const nlohmann::json* Member(const nlohmann::json& object, const std::string& path, const char* name) {
        auto found = object.find(name);
        if (found == object.end()) {
            Fail(path, "is missing");
            return nullptr;
        }
        return &*found;
    }

    // An empty result always means a fault has been recorded, whether the member is missing or of
    // the wrong type. Read relies on this when it checks failed() once for many fields.
    template <class T>
    std::optional<T> Value(const nlohmann::json& object, const std::string& path, const char* name) {
        const nlohmann::json* member = Member(object, path, name);
        if (!member) return std::nullopt;
        std::optional<T> value = engine::Json::Decode<T>(*member);
        if (!value) Fail(path, "is not " + std::string(KindName<T>()) + ": " + engine::Json::Excerpt(*member));
        return value;
    }

    std::optional<Vector2Int> Vector(const nlohmann::json& object, const std::string& path, const char* name) {
        const nlohmann::json* member = Member(object, path, name);
        if (!member) return std::nullopt;
        if (!member->is_object()) {
            Fail(path, "is not a vector {\"x\": int, \"y\": int}: " + engine::Json::Excerpt(*member));
            return std::nullopt;
        }
        // The path grows with the nesting, so a bad coordinate is reported as, say, "pivot.x".
        auto x = Value<int>(*member, path + ".x", "x");
        auto y = Value<int>(*member, path + ".y", "y");
        if (!x || !y) return std::nullopt;
        return Vector2Int(*x, *y);
    }

    // A (min, max) setting with lowest <= min <= max <= kMaxSide.
    std::optional<Vector2Int> Range(const nlohmann::json& object, const char* name, int lowest) {
        auto range = Vector(object, name, name);
        if (!range) return std::nullopt;
        // The maximum needs no test against lowest, as it may not be below the minimum. With
        // lowest 3, (5, 9) and (4, 4) pass, while (9, 5) fails the second test.
        if (range->x < lowest || range->y < range->x || range->y > MapAssetFile::kMaxSide) {
            Fail(name, "must be a range with " + std::to_string(lowest) +
                           " <= min <= max <= " + std::to_string(MapAssetFile::kMaxSide) + ", not " + Text(*range));
            return std::nullopt;
        }
        return range;
    }

    std::optional<int> Side(const nlohmann::json& object, const char* name) {
        auto side = Value<int>(object, name, name);
        // An empty side was already reported by Value, so only a decoded number is tested here.
        if (side && (*side < 3 || *side > MapAssetFile::kMaxSide)) {
            Fail(name, "must lie in 3.." + std::to_string(MapAssetFile::kMaxSide) + ", not " + std::to_string(*side));
            return std::nullopt;
        }
        return side;
    }

    const nlohmann::json* Array(const nlohmann::json& object, const std::string& path, const char* name) {
        const nlohmann::json* member = Member(object, path, name);
        // A null member skips this test and is returned as it is, its fault already recorded.
        if (member && !member->is_array()) {
            Fail(path, "is not an array");
            return nullptr;
        }
        return member;
    }

    std::optional<TileData> Tile(const nlohmann::json& value, const std::string& path) {
        // Decoded as an int, not a byte, so an outsized number reaches GridTileFromByte whole and
        // is not cut down to some valid kind first.
        std::optional<int> byte = engine::Json::Decode<int>(value);
        std::optional<TileData> tile = byte ? GridTileFromByte(*byte) : std::nullopt;
        if (!tile) Fail(path, "holds no cell kind: " + engine::Json::Excerpt(value));
        return tile;
    }

private:
    // Every type but bool is called a whole number, so reading another kind of value through Value
    // needs its own branch here.
    template <class T>
    static constexpr const char* KindName() {
        if constexpr (std::is_same_v<T, bool>)
            return "true or false";
        else
            return "a whole number";
    }

    // A copy, so messages do not depend on the caller's text staying alive.
    std::string _fileName;
    std::string _error;
};

// Reads one island and returns it only when everything fits. Each check prepares the next: the
// size bounds the cell count, the count makes the bytes fill the grid exactly, the rebuilt grid
// shows whether the pivot is a tower, and the size again limits the position.
std::optional<Island> ReadIsland(Reader& reader, const nlohmann::json& stored, const std::string& path, int mapWidth,
                                 int mapHeight) {
    if (!stored.is_object()) {
        reader.Fail(path, "is not an object");
        return std::nullopt;
    }
    const nlohmann::json* cells = reader.Array(stored, path + ".serializedData", "serializedData");
    auto pivot = reader.Vector(stored, path + ".pivot", "pivot");
    auto position = reader.Vector(stored, path + ".position", "position");
    auto size = reader.Vector(stored, path + ".serializedSize", "serializedSize");
    if (!cells || !pivot || !position || !size) return std::nullopt;

    // Checked before the multiplication below, which keeps the product small and both factors
    // positive.
    if (size->x < 1 || size->y < 1 || size->x > mapWidth || size->y > mapHeight) {
        reader.Fail(path + ".serializedSize", "must lie between (1, 1) and the map's size, not " + Text(*size));
        return std::nullopt;
    }
    const auto count = static_cast<size_t>(size->x) * static_cast<size_t>(size->y);
    // Deserialize would accept a mismatch and leave cells without a byte as water, so it has to be
    // caught here. A size of (5, 7) asks for exactly 35 cells.
    if (cells->size() != count) {
        reader.Fail(path + ".serializedData",
                    "holds " + std::to_string(cells->size()) + " cells where its size asks " + std::to_string(count));
        return std::nullopt;
    }
    Island island;
    island.serializedSize = *size;
    island.serializedData.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        auto tile = reader.Tile((*cells)[i], path + ".serializedData[" + std::to_string(i) + "]");
        if (!tile) return std::nullopt;
        island.serializedData.push_back(static_cast<std::uint8_t>(*tile));
    }
    // Deserialize keeps the pivot set here, so a tower off the island's centre stays where the
    // file puts it.
    island.pivot = *pivot;
    island.Deserialize();
    // Possible only after Deserialize, since Get reads the grid and not the stored bytes.
    if (!island.IsPositionInBounds(*pivot) || island.Get(*pivot) != TileData::Tower) {
        reader.Fail(path + ".pivot", "must be the island's tower cell, not " + Text(*pivot));
        return std::nullopt;
    }
    // The size already lies within the map's, so these differences cannot overflow where a sum could.
    if (position->x < 0 || position->y < 0 || position->x > mapWidth - size->x || position->y > mapHeight - size->y) {
        // On a map 63 wide, an island 9 wide can start at column 54 at the latest.
        reader.Fail(path + ".position", "places the island outside the map: " + Text(*position));
        return std::nullopt;
    }
    island.position = *position;
    return island;
}

// The grid passed as bounds serves only for its sides; its cells are not read.
std::optional<Entity2D> ReadEntity(Reader& reader, const nlohmann::json& stored, const std::string& path,
                                   const Data2D& bounds) {
    if (!stored.is_object()) {
        reader.Fail(path, "is not an object");
        return std::nullopt;
    }
    auto position = reader.Vector(stored, path + ".position", "position");
    const nlohmann::json* value = reader.Member(stored, path + ".value", "value");
    if (!position || !value) return std::nullopt;
    if (!bounds.IsPositionInBounds(*position)) {
        reader.Fail(path + ".position", "lies outside the map: " + Text(*position));
        return std::nullopt;
    }
    auto tile = reader.Tile(*value, path + ".value");
    if (!tile) return std::nullopt;
    return Entity2D{*position, *tile};
}

}  // namespace

// Takes the map by mutable reference because each island's serialized bytes and size are refreshed
// from its grid on the way. Edits made to those bytes alone are overwritten.
std::string MapAssetFile::Write(MapObject& map) {
    Ordered islands = Ordered::array();
    for (Island& island : *map.islands) {
        island.Serialize();
        Ordered cells = Ordered::array();
        // The JSON library stores a uint8_t as a number, so the cells come out as an array of
        // numbers, column by column.
        for (std::uint8_t cell : island.serializedData) cells.push_back(cell);
        islands.push_back(Ordered{{"serializedData", std::move(cells)},
                                  {"pivot", WriteVector(island.pivot)},
                                  {"position", WriteVector(island.position)},
                                  {"serializedSize", WriteVector(island.serializedSize)}});
    }
    Ordered entities = Ordered::array();
    for (const Entity2D& entity : *map.entities)
        entities.push_back(
            Ordered{{"position", WriteVector(entity.position)}, {"value", static_cast<int>(entity.value)}});

    // Insertion order is the order in the file, so moving these lines changes the text of every
    // written map, though Read finds the keys in any order.
    Ordered document = Ordered::object();
    document["islandsSize"] = WriteVector(map.islandsSize);
    document["initialForkRange"] = WriteVector(map.initialForkRange);
    document["forkLengthRange"] = WriteVector(map.forkLengthRange);
    document["allowSameAsPreviousDirection"] = map.allowSameAsPreviousDirection;
    document["distance"] = WriteVector(map.distance);
    document["mapSize"] = WriteVector(map.mapSize);
    document["width"] = map.width;
    document["height"] = map.height;
    document["pivot"] = WriteVector(map.pivot);
    document["islands"] = std::move(islands);
    document["entities"] = std::move(entities);
    return engine::Json::Write(document);
}

// Either the map is set and the error is empty, or the map is null and the error says why; a
// half-read map is never handed out.
MapAssetFile::ReadResult MapAssetFile::Read(std::string_view text, std::string_view fileName) {
    Reader reader(fileName);
    // Holds the reader by reference, so it picks up the message as it stands when called, not now.
    auto refuse = [&reader]() { return ReadResult{nullptr, reader.error()}; };

    engine::JsonResult<nlohmann::json> parsed = engine::Json::Parse(text);
    // No field can be named yet, so these two messages are put together without the reader.
    if (!parsed) return {nullptr, "Map file '" + std::string(fileName) + "' refused: not JSON: " + parsed.error};
    const nlohmann::json& document = *parsed.value;
    if (!document.is_object()) return {nullptr, "Map file '" + std::string(fileName) + "' refused: not a JSON object"};

    auto map = std::make_unique<MapObject>();
    // The name is the file name without its last extension: "coast.json" gives "coast".
    map->name = std::filesystem::path(fileName).stem().string();

    // All these fields are read before failed() is asked once. Every empty optional has recorded a
    // fault, so past that check each one holds a value and may be dereferenced. A field added here
    // must keep to that rule.
    auto islandsSize = reader.Range(document, "islandsSize", 3);
    auto initialForkRange = reader.Range(document, "initialForkRange", 0);
    auto forkLengthRange = reader.Range(document, "forkLengthRange", 0);
    auto allowSame = reader.Value<bool>(document, "allowSameAsPreviousDirection", "allowSameAsPreviousDirection");
    auto distance = reader.Range(document, "distance", 0);
    auto mapSize = reader.Range(document, "mapSize", 3);
    auto width = reader.Side(document, "width");
    auto height = reader.Side(document, "height");
    auto pivot = reader.Vector(document, "pivot", "pivot");
    if (reader.failed()) return refuse();
    // An all-water grid of the map's sides, used only for bounds tests on the pivot and the
    // overrides.
    const Data2D bounds(*width, *height);
    if (!bounds.IsPositionInBounds(*pivot)) {
        reader.Fail("pivot", "lies outside the map: " + Text(*pivot));
        return refuse();
    }
    map->islandsSize = *islandsSize;
    map->initialForkRange = *initialForkRange;
    map->forkLengthRange = *forkLengthRange;
    map->allowSameAsPreviousDirection = *allowSame;
    map->distance = *distance;
    map->mapSize = *mapSize;
    map->width = *width;
    map->height = *height;
    map->pivot = *pivot;

    const nlohmann::json* islands = reader.Array(document, "islands", "islands");
    if (!islands) return refuse();
    for (size_t i = 0; i < islands->size(); ++i) {
        // The index goes into the path, so a fault reads like "islands[2].pivot.x".
        auto island = ReadIsland(reader, (*islands)[i], "islands[" + std::to_string(i) + "]", *width, *height);
        if (!island) return refuse();
        map->islands->push_back(std::move(*island));
    }
    const nlohmann::json* entities = reader.Array(document, "entities", "entities");
    if (!entities) return refuse();
    for (size_t i = 0; i < entities->size(); ++i) {
        auto entity = ReadEntity(reader, (*entities)[i], "entities[" + std::to_string(i) + "]", bounds);
        if (!entity) return refuse();
        map->entities->push_back(*entity);
    }
    // Asked only once the islands are in the map, since it is a question about the whole list. For
    // a height of 63 the message names row 31.
    if (!map->HasPlayerIsland()) {
        reader.Fail("islands",
                    "has no island the player can start on (a tower below row " + std::to_string(*height / 2) + ")");
        return refuse();
    }
    return {std::move(map), {}};
}

// Returns null both for an unreadable file and for refused content; the log tells them apart.
std::unique_ptr<MapObject> MapAssetFile::Load(const std::filesystem::path& path) {
    std::optional<std::string> text = engine::FileSystem::ReadAllTextAt(path);
    if (!text) {
        engine::Log::Error("Map file '" + path.string() + "' could not be read");
        return nullptr;
    }
    // Only the file name is passed on, so refusal messages and the map's name carry no directory.
    ReadResult result = Read(*text, path.filename().string());
    if (!result) engine::Log::Error(result.error);
    // The move is needed: a member of a local is not moved on return by itself, and a unique_ptr
    // cannot be copied.
    return std::move(result.map);
}

std::string MapAssetFile::ResourceName(std::string_view mapName) {
    return "maps/" + std::string(mapName);
}

std::unique_ptr<MapObject> MapAssetFile::LoadResource(std::string_view mapName) {
    std::optional<std::string> text = engine::TextResources::Load(ResourceName(mapName));
    if (!text) {
        engine::Log::Error("Map '" + std::string(mapName) + "' is not built in");
        return nullptr;
    }
    // The added extension is what Read strips again to get the map's name. Without it a name such
    // as "coast.2" would lose its ending.
    ReadResult result = Read(*text, std::string(mapName) + ".json");
    if (!result) engine::Log::Error(result.error);
    return std::move(result.map);
}

bool MapAssetFile::Store(MapObject& map, const std::filesystem::path& path) {
    // Write runs before the file is touched, so the islands' serialized bytes are refreshed even
    // if storing then fails.
    if (engine::FileSystem::WriteAllTextAtomicAt(path, Write(map))) return true;
    engine::Log::Error("Map file '" + path.string() + "' could not be written");
    return false;
}

}  // namespace game

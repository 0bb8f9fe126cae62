/*
 * Runs each map authoring command as load, change and store, returning 0 once the file is written
 * and 1 at the first step that fails. Both edits of an existing map share EditStored, while
 * GenerateMap also takes a path where nothing exists yet. Storing comes last, so an earlier
 * failure leaves the file as it was.
 */
#include "battle/map/MapCommands.h"

#include "battle/map/MapAssetFile.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/FileSystem.h"

#include <random>
#include <string>

namespace game::MapCommands {

namespace {

std::string Summary(const MapObject& map) {
    return std::to_string(map.width) + " x " + std::to_string(map.height) + ", " + std::to_string(map.islands->size()) +
           " islands, " + std::to_string(map.entities->size()) + " overrides";
}

// Loads and checks a map, runs `edit` on it and stores it back.
template <class Edit>
int EditStored(const std::filesystem::path& file, const char* what, Edit&& edit) {
    std::unique_ptr<MapObject> map = MapAssetFile::Load(file);
    if (!map) return 1;
    if (!edit(*map)) return 1;
    if (!MapAssetFile::Store(*map, file)) return 1;
    engine::Log::Info(std::string(what) + " in '" + file.string() + "': " + Summary(*map));
    return 0;
}

}  // namespace

int GenerateMap(const std::filesystem::path& out, std::optional<std::uint32_t> seed) {
    std::unique_ptr<MapObject> map;
    if (engine::FileSystem::ExistsAt(out)) {
        map = MapAssetFile::Load(out);
        if (!map) return 1;
    } else {
        map = std::make_unique<MapObject>();
    }
    // The generator's state is an int; the bits of the seed are kept as they are.
    const std::uint32_t state = seed ? *seed : std::random_device{}();
    // Seeding has to come before map->GenerateMap, which takes its draws from this generator. The
    // seed logged below gives the same map again when passed with the same settings.
    engine::Random::InitState(static_cast<int>(state));
    map->GenerateMap();
    if (!map->CanHoldTeams(1)) {
        engine::Log::Error("Generated map for '" + out.string() +
                           "' has no island the player can start on; not written");
        return 1;
    }
    if (!MapAssetFile::Store(*map, out)) return 1;
    engine::Log::Info("Generated map '" + out.string() + "' with seed " + std::to_string(state) + ": " + Summary(*map));
    return 0;
}

int BuildBridge(const std::filesystem::path& file, engine::Vector2Int from, engine::Vector2Int to) {
    return EditStored(file, "Bridge built", [&](MapObject& map) {
        // The stored size is enough for this check; BuildBridge composes the grid itself.
        const Data2D bounds(map.width, map.height);
        if (!bounds.IsPositionInBounds(from) || !bounds.IsPositionInBounds(to)) {
            engine::Log::Error("Bridge ends must be cells of the map '" + file.string() + "'");
            return false;
        }
        // CreateBridge lays its two axes as separate runs from one end, so a diagonal pair would
        // not be joined: (2,2) to (5,5) would give (2,3), (2,4) and (3,2), (4,2). Equal ends pass
        // and lay no bridge cell.
        if (from.x != to.x && from.y != to.y) {
            engine::Log::Error("A bridge runs along one axis: its ends must share a row or a column");
            return false;
        }
        map.BuildBridge(from, to);
        return true;
    });
}

int FillUnwalkableColliderCorners(const std::filesystem::path& file) {
    return EditStored(file, "Corners filled", [](MapObject& map) {
        map.FillUnwalkableColliderCorners();
        return true;
    });
}

}  // namespace game::MapCommands

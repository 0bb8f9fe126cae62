#pragma once

#include "engine/math/Vector2Int.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace game::MapCommands {

// The map authoring operations for the command line. Each returns the process exit status and
// reports to the log; a file that exists but is refused is never overwritten.

// A new map into `out`, with the settings of the map already there (the defaults otherwise).
// The generator draws from the engine's generator, seeded with `seed` (a fresh seed otherwise).
int GenerateMap(const std::filesystem::path& out, std::optional<std::uint32_t> seed);
// A forced bridge between two cells of the stored map, with its blocking ring.
int BuildBridge(const std::filesystem::path& file, engine::Vector2Int from, engine::Vector2Int to);
// Land in the blocked diagonal corners of the stored map.
int FillUnwalkableColliderCorners(const std::filesystem::path& file);

}  // namespace game::MapCommands

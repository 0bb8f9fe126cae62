#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace game {
class MapAssetsData;
class MapObject;
}  // namespace game

namespace content {

// The physics layer of the walkable map cells (land, towers' cells, merge zones, bridges); the
// navigation meshes of map levels are built from it alone.
inline constexpr int kMapGroundLayer = 16;
// Blocking cells: walls the bodies meet and the navigation ignores.
inline constexpr int kMapWallLayer = 17;

// What map levels are built of: a walkable tile per land, tower, merge-zone and bridge cell (the
// tower and the merge zone on top of theirs) and a wall per blocking cell. Registered once.
game::MapAssetsData* MapAssets();
// The built-in maps of one kind as map assets, registered once; refused files are left out (and
// logged). The onboarding maps (named "Onboarding...") are smaller, for the first levels' duels;
// the others hold the later levels.
enum class BuiltInMapKind { Onboarding, Match };
std::vector<engine::Ref<game::MapObject>> BuiltInMapObjects(BuiltInMapKind kind);

}  // namespace content

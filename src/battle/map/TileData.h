#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The kind of one map cell. The values are what grids and stored maps hold.
enum class TileData : std::uint8_t {
    Water = 0,
    Collider = 1,
    Ground = 2,
    VerticalBridge = 3,
    HorizontalBridge = 4,
    Tower = 10,
    MergeZone = 11,
    // Wildcard of prop rules only; never written into a grid.
    Whatever = 255,
};

// The kind a grid may hold for a stored byte, or none for a value that names no kind (and for
// the wildcard, which no grid holds).
constexpr std::optional<TileData> GridTileFromByte(int value) {
    switch (value) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 10:
        case 11:
            return static_cast<TileData>(value);
        default:
            return std::nullopt;
    }
}

std::string_view TileDataName(TileData tile);

}  // namespace game

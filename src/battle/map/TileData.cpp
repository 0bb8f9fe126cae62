/*
 * Turns a tile kind into its enumerator's name as text, the prop-rule wildcard included.
 */
#include "battle/map/TileData.h"

namespace game {

std::string_view TileDataName(TileData tile) {
    switch (tile) {
        case TileData::Water:
            return "Water";
        case TileData::Collider:
            return "Collider";
        case TileData::Ground:
            return "Ground";
        case TileData::VerticalBridge:
            return "VerticalBridge";
        case TileData::HorizontalBridge:
            return "HorizontalBridge";
        case TileData::Tower:
            return "Tower";
        case TileData::MergeZone:
            return "MergeZone";
        case TileData::Whatever:
            return "Whatever";
    }
    // Reached by a value that names no kind, such as 5 cast straight to TileData.
    return "?";
}

}  // namespace game

/*
 * Gives each tile kind its preview colour; both bridge directions share one brown, while Whatever
 * and values outside the enum leave the switch and come out fully transparent.
 */
#include "battle/map/LevelGenerator.h"

namespace game {

engine::Color LevelGenerator::TileColor(TileData tile) {
    switch (tile) {
        case TileData::Water:
            return {0.55f, 0.85f, 0.95f, 1};
        case TileData::Ground:
            return {0.95f, 0.81f, 0.51f, 1};
        case TileData::Tower:
            return {1, 1, 1, 1};
        case TileData::HorizontalBridge:
        case TileData::VerticalBridge:
            return {0.57f, 0.33f, 0.06f, 1};
        case TileData::Collider:
            return {0, 0, 0, 1};
        case TileData::MergeZone:
            return {0.5f, 0.5f, 0.5f, 1};
        case TileData::Whatever:
            break;
    }
    return {0, 0, 0, 0};
}

}  // namespace game

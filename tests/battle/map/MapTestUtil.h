/*
 * Turns tile grids into rows of text and back, so that tests can write and compare maps as
 * pictures. Rows and FromRows both put y = 0 in the first string and x = 0 at its first character.
 */
#pragma once

#include "battle/map/Data2D.h"

#include <string>
#include <vector>

namespace maptest {

// Rows of a grid as text, y = 0 first: ' ' water, '#' blocking, '.' land, '|' and '-' bridges,
// 'T' tower, 'M' merge zone.
inline char TileChar(game::TileData tile) {
    switch (tile) {
        case game::TileData::Water:
            return ' ';
        case game::TileData::Collider:
            return '#';
        case game::TileData::Ground:
            return '.';
        case game::TileData::VerticalBridge:
            return '|';
        case game::TileData::HorizontalBridge:
            return '-';
        case game::TileData::Tower:
            return 'T';
        case game::TileData::MergeZone:
            return 'M';
        default:
            // Tiles without a character of their own share this one, and CharTile reads it as
            // water, so such tiles do not survive a round trip.
            return '?';
    }
}

inline std::vector<std::string> Rows(const game::Data2D& grid) {
    std::vector<std::string> rows;
    for (int y = 0; y < grid.height(); ++y) {
        std::string row;
        for (int x = 0; x < grid.width(); ++x) row += TileChar(grid.Get(x, y));
        rows.push_back(row);
    }
    return rows;
}

// The inverse of Rows, for building fixtures.
inline game::TileData CharTile(char c) {
    switch (c) {
        case '#':
            return game::TileData::Collider;
        case '.':
            return game::TileData::Ground;
        case '|':
            return game::TileData::VerticalBridge;
        case '-':
            return game::TileData::HorizontalBridge;
        case 'T':
            return game::TileData::Tower;
        case 'M':
            return game::TileData::MergeZone;
        default:
            return game::TileData::Water;
    }
}

// The first row sets the width, so there must be at least one row and the others must be as long
// as the first. For example, {"T.", " #"} gives a 2 x 2 grid with a tower at (0, 0) and a blocking
// cell at (1, 1).
template <class Grid>
Grid FromRows(const std::vector<std::string>& rows) {
    Grid grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x)
            grid.Set(x, y, CharTile(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]));
    return grid;
}

}  // namespace maptest

#pragma once

namespace game {

// What one executed carve did to an area. Only Carved rebuilds walls and paints the mask.
enum class CarveOutcome {
    Rejected,       // the carve mesh's bounds miss the area
    OutsideBlocks,  // the carve's rectangle covers no block
    Refused,        // bad input (NaN bounds, coordinates beyond the clipping range); logged
    Carved,
};

}  // namespace game

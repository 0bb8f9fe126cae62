#pragma once

#include "carving/AreaLayout.h"
#include "carving/PointBounds.h"
#include "carving/CarvableBlock.h"
#include "carving/CarveBounds.h"
#include "carving/CarveOutcome.h"
#include "carving/CarveType.h"
#include "carving/CarvablePolygon.h"
#include "carving/EdgeMeshData.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace game {

// The polygon core of a carvable area: the block grid, per-block clipping, and the one edge
// mesh assembled from the blocks' cached walls. Knows nothing of the engine; the area
// component uploads edgeMesh() and refreshes its collider.
class CarvableGrid {
public:
    // Builds intact blocks (one counter-clockwise square each, with full walls), assembles
    // the edge mesh and fixes the world bounds at layout.origin.
    void Initialize(const AreaLayout& layout, float width, float height, float depth, float blockSize);

    // One carve: reject by bounds, clip the blocks under carveBounds with the outline (world
    // integer units) moved to origin, rebuild their walls and the edge mesh. origin is the
    // area's current world x-y.
    CarveOutcome ExecuteCarve(const CarveBounds& carveBounds, const engine::Bounds& meshBounds,
                              const CarvablePolygon& vertices, CarveType clipType, engine::Vector2 origin);

    // Concatenates the blocks' arrays in block order, indices raised by the vertices before.
    void UpdateEdgeMesh();

    const EdgeMeshData& edgeMesh() const { return _edgeMesh; }
    const engine::Bounds& GetBounds() const { return _bounds; }
    int resolutionX() const { return _resolutionX; }
    int resolutionY() const { return _resolutionY; }
    std::int64_t blockSizeScaled() const { return _blockSizeScaled; }
    float width() const { return _width; }
    float height() const { return _height; }
    float depth() const { return _depth; }
    // Block (column, row); both must lie inside the grid.
    const CarvableBlock& block(int column, int row) const;
    const std::vector<CarvableBlock>& blocks() const { return _carvableBlocks; }

    // The block's full square: top-left first, counter-clockwise.
    CarvablePolygon BlockSquare(int column, int row) const;

private:
    float _width = 0;
    float _height = 0;
    float _depth = 1;
    float _blockSize = 0;
    int _resolutionX = 0;
    int _resolutionY = 0;
    std::int64_t _blockSizeScaled = 0;
    engine::Bounds _bounds;
    std::vector<CarvableBlock> _carvableBlocks;
    EdgeMeshData _edgeMesh;
};

}  // namespace game

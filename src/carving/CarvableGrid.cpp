/*
 * Cuts or fills a grid of blocks, each holding its own integer outlines and cached walls. A carve
 * is first tested against the slab's bounds, then its rectangle is turned into a range of columns
 * and rows, and its outline is moved into area-local units. Only the blocks in that range are
 * clipped and get new walls, after which the shared edge mesh is joined again from all blocks.
 * Initialize must run first, since it sets the sizes, blocks and bounds that carving reads.
 */
#include "carving/CarvableGrid.h"

#include "carving/VectorEx.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace game {
namespace {

// Truncation toward zero that stays defined for quotients beyond the int range.
int TruncToInt(float value) {
    // As a float this constant is 2147483648, the first value too large for an int, so >= is
    // needed. NaN passes both tests, so callers have to filter it out beforehand.
    if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::optional<CarvablePolygons> Clip(const CarvablePolygons& subject, const CarvablePolygon& clip,
                                     ClipperLib::ClipType type) {
    try {
        // Both inputs are added as closed paths. The result may hold several outlines, when a cut
        // splits the material, or none, when nothing is left.
        ClipperLib::Clipper clipper;
        clipper.AddPaths(subject, ClipperLib::ptSubject, true);
        clipper.AddPath(clip, ClipperLib::ptClip, true);
        CarvablePolygons solution;
        clipper.Execute(type, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        return solution;
    } catch (...) {
        // The library throws plain strings; inputs are range-checked, so this is a last guard.
        engine::Log::Error("Carvable area: polygon clipping failed; the block is left as it was.");
        // No value means failure, which differs from an empty solution: that one is a valid result
        // for a block carved away completely.
        return std::nullopt;
    }
}

}  // namespace

void CarvableGrid::Initialize(const AreaLayout& layout, float width, float height, float depth, float blockSize) {
    _width = width;
    _height = height;
    _depth = depth;
    _blockSize = blockSize;
    _resolutionX = layout.resolutionX;
    _resolutionY = layout.resolutionY;
    _blockSizeScaled = layout.blockSizeScaled;

    _carvableBlocks.assign(static_cast<std::size_t>(_resolutionX) * static_cast<std::size_t>(_resolutionY),
                           CarvableBlock{});
    for (int i = 0; i < _resolutionX; ++i) {
        for (int j = 0; j < _resolutionY; ++j) {
            CarvableBlock& target = _carvableBlocks[static_cast<std::size_t>(j) * _resolutionX + i];
            target.UpdateSubEdgeMesh(CarvablePolygons{BlockSquare(i, j)}, _depth);
        }
    }
    UpdateEdgeMesh();
    // The bounds come from the assembled wall vertices, so the edge mesh has to be built before
    // this. They are area-local until the origin is added.
    _bounds = PointBounds(_edgeMesh.vertices);
    _bounds.center += layout.origin;
}

CarvablePolygon CarvableGrid::BlockSquare(int column, int row) const {
    // Corners are multiples of one integer size, so neighbours share exactly the same edge. With a
    // scaled size of 100, column 2 spans 200 to 300 and column 3 starts at 300.
    const std::int64_t s = _blockSizeScaled;
    const std::int64_t left = column * s;
    const std::int64_t right = (column + 1) * s;
    const std::int64_t bottom = row * s;
    const std::int64_t top = (row + 1) * s;
    return CarvablePolygon{IntPoint(left, top), IntPoint(left, bottom), IntPoint(right, bottom), IntPoint(right, top)};
}

const CarvableBlock& CarvableGrid::block(int column, int row) const {
    assert(column >= 0 && column < _resolutionX && row >= 0 && row < _resolutionY);
    return _carvableBlocks[static_cast<std::size_t>(row) * _resolutionX + column];
}

CarveOutcome CarvableGrid::ExecuteCarve(const CarveBounds& carveBounds, const engine::Bounds& meshBounds,
                                        const CarvablePolygon& vertices, CarveType clipType,
                                        engine::Vector2 origin) {
    if (!_bounds.Intersects(meshBounds)) return CarveOutcome::Rejected;

    const IntPoint oi = VectorEx::ToVector2i(origin);
    if (!InClipperRange(oi)) {
        engine::Log::Error("Carvable area: its position lies beyond the clipping range; carve ignored.");
        return CarveOutcome::Refused;
    }

    // Positions become block units. With origin 1 and block size 0.5, a carve from x 2.3 to 3.2
    // gives 2.6 and 4.4, so columns 2 to 4 are clipped.
    const float lowX = (carveBounds.lowerPoint.x - origin.x) / _blockSize;
    const float lowY = (carveBounds.lowerPoint.y - origin.y) / _blockSize;
    const float highX = (carveBounds.upperPoint.x - origin.x) / _blockSize;
    const float highY = (carveBounds.upperPoint.y - origin.y) / _blockSize;
    // A grid without blocks leaves here, before the NaN test, so it logs nothing even if a zero
    // block size made the quotients NaN.
    if (_carvableBlocks.empty()) return CarveOutcome::OutsideBlocks;
    if (std::isnan(lowX) || std::isnan(lowY) || std::isnan(highX) || std::isnan(highY)) {
        engine::Log::Error("Carvable area: carve bounds are not numbers; carve ignored.");
        return CarveOutcome::Refused;
    }
    // Truncation sends values between -1 and 0 to 0, so a carve ending just short of the grid
    // still visits the first column or row. Clipping there finds no overlap to change.
    const int c0 = std::max(0, TruncToInt(lowX));
    if (c0 > _resolutionX - 1) return CarveOutcome::OutsideBlocks;
    const int r0 = std::max(0, TruncToInt(lowY));
    if (r0 > _resolutionY - 1) return CarveOutcome::OutsideBlocks;
    const int c1 = std::min(_resolutionX - 1, TruncToInt(highX));
    if (c1 < 0) return CarveOutcome::OutsideBlocks;
    const int r1 = std::min(_resolutionY - 1, TruncToInt(highY));
    if (r1 < 0) return CarveOutcome::OutsideBlocks;

    // The whole outline is checked and moved before a block is touched, so a refused carve leaves
    // the grid as it was.
    CarvablePolygon local;
    local.reserve(vertices.size());
    for (const IntPoint& p : vertices) {
        if (!InClipperRange(p)) {
            engine::Log::Error("Carvable area: carve outline lies beyond the clipping range; carve ignored.");
            return CarveOutcome::Refused;
        }
        // Both operands are within the clipping range, so the difference cannot overflow. It can
        // still be up to twice that range, which is why the moved point is tested again.
        const IntPoint moved(p.X - oi.X, p.Y - oi.Y);
        if (!InClipperRange(moved)) {
            engine::Log::Error("Carvable area: carve outline lies beyond the clipping range; carve ignored.");
            return CarveOutcome::Refused;
        }
        local.push_back(moved);
    }

    const ClipperLib::ClipType operation =
        clipType == CarveType::Substract ? ClipperLib::ctDifference : ClipperLib::ctUnion;
    for (int c = c0; c <= c1; ++c) {
        for (int r = r0; r <= r1; ++r) {
            CarvableBlock& target = _carvableBlocks[static_cast<std::size_t>(r) * _resolutionX + c];
            std::optional<CarvablePolygons> solution = Clip(target.polygons, local, operation);
            // Added material never reaches beyond its block, so the slab never outgrows its grid.
            if (solution && clipType == CarveType::Add)
                solution = Clip(*solution, BlockSquare(c, r), ClipperLib::ctIntersection);
            // If either clip failed, the block keeps its old outlines and walls, and the loop goes
            // on with the others.
            if (solution) target.UpdateSubEdgeMesh(std::move(*solution), _depth);
        }
    }
    // Runs once after the loop, because it copies every block's walls whatever number of them
    // changed.
    UpdateEdgeMesh();
    return CarveOutcome::Carved;
}

void CarvableGrid::UpdateEdgeMesh() {
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const CarvableBlock& b : _carvableBlocks) {
        vertexCount += b.subVertices.size();
        indexCount += b.subTriangles.size();
    }
    _edgeMesh.Clear();
    _edgeMesh.vertices.reserve(vertexCount);
    _edgeMesh.texCoords.reserve(vertexCount);
    _edgeMesh.normals.reserve(vertexCount);
    _edgeMesh.triangles.reserve(indexCount);
    for (const CarvableBlock& b : _carvableBlocks) {
        // Block indices start at 0, so they are raised by the vertices already joined. An intact
        // block has 4 points and 8 vertices, so index 3 of the second block becomes 11.
        const auto offset = static_cast<std::int32_t>(_edgeMesh.vertices.size());
        _edgeMesh.vertices.insert(_edgeMesh.vertices.end(), b.subVertices.begin(), b.subVertices.end());
        _edgeMesh.texCoords.insert(_edgeMesh.texCoords.end(), b.subTexCoords.begin(), b.subTexCoords.end());
        _edgeMesh.normals.insert(_edgeMesh.normals.end(), b.subNormals.begin(), b.subNormals.end());
        for (std::int32_t index : b.subTriangles) _edgeMesh.triangles.push_back(index + offset);
    }
}

}  // namespace game

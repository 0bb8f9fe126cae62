/*
 * Shared helpers that build grids and circles, run a carve directly on a grid without queue or
 * engine, and measure what is left. Areas come out in squared integer units, so callers scale them
 * to world units.
 */
#pragma once

#include "carving/CarvablePolygon.h"
#include "carving/CarvableGrid.h"
#include "carving/CarverShape.h"

#include <polyclipping/clipper.hpp>

#include <ostream>

namespace game {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the enum's own namespace.
inline void PrintTo(CarveOutcome outcome, std::ostream* os) {
    // Indexed by the enum value, so the order must follow the enumerators.
    const char* names[] = {"Rejected", "OutsideBlocks", "Refused", "Carved"};
    *os << names[static_cast<int>(outcome)];
}

}  // namespace game

namespace game::carving_test {

// Signed area sum: outer rings count positive, holes negative (units²).
inline double NetArea(const CarvablePolygons& polygons) {
    // A ring of 4 with a hole of 1 gives 4 - 1 = 3.
    double total = 0;
    for (const CarvablePolygon& p : polygons) total += ClipperLib::Area(p);
    return total;
}

inline double GridArea(const CarvableGrid& grid) {
    double total = 0;
    for (const CarvableBlock& b : grid.blocks()) total += NetArea(b.polygons);
    return total;
}

// A grid of columns × rows unit blocks with its origin at the world origin.
inline CarvableGrid MakeGrid(int columns, int rows, float blockSize = 1.0f, float depth = 1.0f,
                             engine::Vector3 origin = engine::Vector3{0, 0, 0}) {
    const float width = static_cast<float>(columns) * blockSize;
    const float height = static_cast<float>(rows) * blockSize;
    AreaLayout layout = AreaLayout::Compute(width, height, blockSize, engine::Vector3{0, 0, 0}, depth);
    // Replaces the computed origin before Initialize hands the layout to the grid.
    layout.origin = origin;
    CarvableGrid grid;
    grid.Initialize(layout, width, height, depth, blockSize);
    return grid;
}

inline CarverShape Circle(float x, float y, float diameter, int segments = 20) {
    CarverShape shape;
    // The result is dropped, so refused settings return an empty shape.
    shape.BuildCircle(engine::Vector2(x, y), diameter, segments);
    return shape;
}

inline CarveOutcome CarveWith(CarvableGrid& grid, const CarverShape& shape, CarveType type,
                              engine::Vector2 origin = engine::Vector2(0, 0)) {
    return grid.ExecuteCarve(shape.Bounds(), shape.mesh.Bounds(), shape.vertices, type, origin);
}

}  // namespace game::carving_test

// Carves per second on one area against outline size and the complexity already in the
// blocks, with the time split into clipping, wall rebuild and edge-mesh assembly, and the
// whole carve set against raw Clipper on the same polygons. A second benchmark works off a
// batch of carves and rebuilds the collision shape once, as an area's queue does, and reports
// the rebuild's share of the batch.
#include "carving/CarvableGrid.h"
#include "carving/CarverShape.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <btBulletDynamicsCommon.h>
#pragma GCC diagnostic pop

#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using game::AreaLayout;
using game::CarvableBlock;
using game::CarvableGrid;
using game::CarvablePolygons;
using game::CarverShape;
using game::CarveType;
using Clock = std::chrono::steady_clock;

// Measures carving on grids prepared in advance: Prepared cuts seeded holes around the middle of a
// fresh grid, and the benchmarks copy that base back before each measured pass, so the passes
// start from the same polygons. BM_Carve times one whole carve, then repeats its stages by hand to
// split the cost. BM_CarveBatch times a run of carves followed by one RebuildCollider over the
// resulting edge mesh. Both report their own clock readings through SetIterationTime, which keeps
// the grid copy out of the result.
double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

CarvableGrid MakeGrid(int blocks) {
    const auto size = static_cast<float>(blocks);
    AreaLayout layout = AreaLayout::Compute(size, size, 1.0f, engine::Vector3{}, 1.0f);
    // Puts the grid's origin at zero after the layout is computed, so the benchmarks can give
    // carve positions straight in grid units.
    layout.origin = engine::Vector3{};
    CarvableGrid grid;
    grid.Initialize(layout, size, size, 1.0f, 1.0f);
    return grid;
}

// A block corner with holes already cut around it; the measured carve straddles four blocks.
CarvableGrid Prepared(int blocks, int holes, float centre) {
    CarvableGrid grid = MakeGrid(blocks);
    std::uint32_t seed = 12345;
    // A linear congruential generator that relies on unsigned wrap-around. The top 24 bits divided
    // by 2^24 give a float from 0 up to but not including 1, and the fixed seed gives each run the
    // same holes.
    const auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (int i = 0; i < holes; ++i) {
        CarverShape hole;
        // With centre 5 the hole centres fall between 4.4 and 5.6. Two separate statements fix the
        // order of the draws, which the arguments of one call would not.
        const float x = centre - 0.6f + 1.2f * next();
        const float y = centre - 0.6f + 1.2f * next();
        hole.BuildCircle(engine::Vector2(x, y), 0.08f, 12);
        grid.ExecuteCarve(hole.Bounds(), hole.mesh.Bounds(), hole.vertices, CarveType::Substract, {});
    }
    return grid;
}

void BM_Carve(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    const int holes = static_cast<int>(state.range(1));
    const int blocks = static_cast<int>(state.range(2));
    const float centre = static_cast<float>(blocks / 2);
    const CarvableGrid base = Prepared(blocks, holes, centre);
    CarverShape shape;
    shape.BuildCircle(engine::Vector2(centre, centre), 0.8f, segments);
    const engine::Bounds meshBounds = shape.mesh.Bounds();
    // With 10 blocks the centre is 5 and first is 4, so blocks 4 and 5 on each axis meet at the
    // carve. The circle reaches no further than 4.2 to 5.8, so these four blocks are the ones it
    // touches.
    const int first = blocks / 2 - 1;

    CarvableGrid grid = base;
    double full = 0, clip = 0, walls = 0, assembly = 0;
    std::vector<CarvablePolygons> solutions(4);
    CarvableBlock scratch;
    for (auto _ : state) {
        // Without this reset, later iterations would carve an area that is already empty.
        grid = base;
        const auto t0 = Clock::now();
        grid.ExecuteCarve(shape.Bounds(), meshBounds, shape.vertices, CarveType::Substract, {});
        const auto t1 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        full += Seconds(t0, t1);

        // The same stages by hand: raw Clipper on the same polygons, then walls, then assembly.
        const auto c0 = Clock::now();
        std::size_t k = 0;
        // Reads the polygons from base, since grid has already been carved by now. The index k
        // runs from 0 to 3 and fills the four solutions in turn.
        for (int c = first; c <= first + 1; ++c) {
            for (int r = first; r <= first + 1; ++r) {
                ClipperLib::Clipper clipper;
                clipper.AddPaths(base.block(c, r).polygons, ClipperLib::ptSubject, true);
                clipper.AddPath(shape.vertices, ClipperLib::ptClip, true);
                solutions[k].clear();
                clipper.Execute(ClipperLib::ctDifference, solutions[k++], ClipperLib::pftNonZero, ClipperLib::pftNonZero);
            }
        }
        const auto c1 = Clock::now();
        for (CarvablePolygons& solution : solutions) scratch.UpdateSubEdgeMesh(solution, 1.0f);
        const auto c2 = Clock::now();
        // Assembles again from the grid carved above, so this stage sees the mesh of a finished
        // carve.
        grid.UpdateEdgeMesh();
        const auto c3 = Clock::now();
        clip += Seconds(c0, c1);
        walls += Seconds(c1, c2);
        assembly += Seconds(c2, c3);
        benchmark::DoNotOptimize(grid.edgeMesh().triangles.data());
    }
    // The three shares are parts of this sum and add up to 1. The overhead is the whole carve over
    // clipping alone: 30 us against 10 us gives 3.
    const double stages = clip + walls + assembly;
    state.SetItemsProcessed(state.iterations());
    state.counters["clip_share"] = stages > 0 ? clip / stages : 0;
    state.counters["walls_share"] = stages > 0 ? walls / stages : 0;
    state.counters["assembly_share"] = stages > 0 ? assembly / stages : 0;
    state.counters["overhead_vs_clipper"] = clip > 0 ? full / clip : 0;
    // Taken from base, so it tells how complex a block was before the measured carve; two entries
    // of subVertices count as one point.
    state.counters["block_points"] = static_cast<double>(base.block(first, first).subVertices.size() / 2);
}

// Outline points × holes already cut near the carve × grid side in blocks.
BENCHMARK(BM_Carve)
    ->ArgNames({"segments", "holes", "grid"})
    ->ArgsProduct({{20, 80, 320}, {0, 16, 64, 256}, {10}})
    ->Args({20, 0, 40})
    ->Args({20, 64, 40})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The engine's mesh-collider build on the edge mesh: a bounding-volume tree over its triangles.
std::size_t RebuildCollider(const game::EdgeMeshData& walls) {
    std::vector<btVector3> vertices;
    vertices.reserve(walls.vertices.size());
    for (const engine::Vector3& v : walls.vertices) vertices.emplace_back(v.x, v.y, v.z);
    // Copied to int because the mesh is described to Bullet as PHY_INTEGER with a stride of three
    // ints.
    std::vector<int> indices(walls.triangles.begin(), walls.triangles.end());
    if (indices.empty()) return 0;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    part.m_vertexStride = sizeof(btVector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    // Bullet keeps pointers to the vertices and indices, not copies. The vectors and this array
    // are declared before the shape, so they are destroyed after it.
    btTriangleIndexVertexArray array;
    array.addIndexedMesh(part, PHY_INTEGER);
    // The constructor builds the tree, with quantized bounds, and this is the work being timed.
    // The shape is freed on return, so its destruction counts as well.
    const auto shape = std::make_unique<btBvhTriangleMeshShape>(&array, true);
    return static_cast<std::size_t>(part.m_numTriangles);
}

void BM_CarveBatch(benchmark::State& state) {
    const int batch = static_cast<int>(state.range(0));
    const int holes = static_cast<int>(state.range(1));
    const int blocks = static_cast<int>(state.range(2));
    const float centre = static_cast<float>(blocks / 2);
    const CarvableGrid base = Prepared(blocks, holes, centre);
    std::vector<CarverShape> shapes(static_cast<std::size_t>(batch));
    // The circles cycle through five places: with centre 5 these are 4.5, 4.75, 5, 5.25 and 5.5,
    // then 4.5 again. In a batch of 16, eleven carves therefore land where an earlier one has
    // already cut.
    for (int i = 0; i < batch; ++i)
        shapes[static_cast<std::size_t>(i)].BuildCircle(engine::Vector2(centre - 0.5f + 0.25f * static_cast<float>(i % 5), centre), 0.5f, 20);

    CarvableGrid grid = base;
    double carving = 0, rebuild = 0;
    std::size_t triangles = 0;
    for (auto _ : state) {
        grid = base;
        const auto t0 = Clock::now();
        for (const CarverShape& shape : shapes)
            grid.ExecuteCarve(shape.Bounds(), shape.mesh.Bounds(), shape.vertices, CarveType::Substract, {});
        const auto t1 = Clock::now();
        // Rebuilt once after the whole batch, so a larger batch spreads this cost over more
        // carves.
        triangles = RebuildCollider(grid.edgeMesh());
        const auto t2 = Clock::now();
        state.SetIterationTime(Seconds(t0, t2));
        carving += Seconds(t0, t1);
        rebuild += Seconds(t1, t2);
    }
    // Items are single carves, which makes the rates of different batch sizes comparable.
    state.SetItemsProcessed(state.iterations() * batch);
    state.counters["collider_share"] = carving + rebuild > 0 ? rebuild / (carving + rebuild) : 0;
    state.counters["collider_triangles"] = static_cast<double>(triangles);
}

// Carves per batch x holes already cut near the carves x grid side in blocks.
BENCHMARK(BM_CarveBatch)
    ->ArgNames({"batch", "holes", "grid"})
    ->ArgsProduct({{1, 4, 16}, {0, 64}, {10, 40}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// Path queries across a 63 × 63-cell island map: 8 × 8-cell islands split by one-cell water
// channels, crossed by one-cell bridges.
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestEngine.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Eight runs of seven land cells with seven channels between them make 8 * 7 + 7 = 63, so the map
// starts and ends on land along both axes.
constexpr int kCells = 63;
constexpr float kCellSize = 2;

// Remainder 7 marks a channel on either axis, and remainder 3 is the middle of the seven land
// cells, where the bridge crosses. So (7, 3) is a bridge, while (7, 4) and the channel crossing
// (7, 7) are water.
bool Walkable(int i, int j) {
    bool channelI = i % 8 == 7, channelJ = j % 8 == 7;
    if (!channelI && !channelJ) return true;
    return (channelI && !channelJ && j % 8 == 3) || (channelJ && !channelI && i % 8 == 3);
}

engine::Vector3 CellCentre(int i, int j) { return {i * kCellSize, 0, j * kCellSize}; }

void BuildMap(std::vector<engine::Vector3>& walkable) {
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j) {
            if (!Walkable(i, j)) continue;
            auto* cell = engine::GameObject::Create("Cell");
            engine::Vector3 c = CellCentre(i, j);
            // A box one unit tall centred at -0.5 has its top at y = 0, the height of the query
            // points, and boxes as wide as the cell spacing leave no gaps.
            cell->transform()->set_position({c.x, -0.5f, c.z});
            cell->AddComponent<engine::BoxCollider>()->size = {kCellSize, 1, kCellSize};
            walkable.push_back(c);
        }
}

void BM_Build63x63IslandMap(benchmark::State& state) {
    engine::testing::TestEngine engine;
    std::vector<engine::Vector3> walkable;
    BuildMap(walkable);
    auto* surface = engine::GameObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();
    surface->voxelSize = 0.25f;
    for (auto _ : state) surface->BuildNavMesh();
}
BENCHMARK(BM_Build63x63IslandMap)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_1000PathQueries63x63(benchmark::State& state) {
    engine::testing::TestEngine engine;
    std::vector<engine::Vector3> walkable;
    BuildMap(walkable);
    auto* surface = engine::GameObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();
    surface->voxelSize = 0.25f;
    surface->BuildNavMesh();
    std::mt19937 rng(7);
    // The range is inclusive, hence size - 1. A pair may draw the same cell twice.
    std::uniform_int_distribution<size_t> pick(0, walkable.size() - 1);
    std::vector<std::pair<engine::Vector3, engine::Vector3>> queries;
    for (int i = 0; i < 1000; ++i) queries.emplace_back(walkable[pick(rng)], walkable[pick(rng)]);
    engine::NavMeshPath path;
    int complete = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports one pass, at most 1000, and not a sum over
        // the iterations.
        complete = 0;
        for (auto& [from, to] : queries)
            if (engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path) &&
                path.status == engine::NavMeshPathStatus::PathComplete)
                ++complete;
    }
    state.counters["complete"] = complete;
}
BENCHMARK(BM_1000PathQueries63x63)->Unit(benchmark::kMillisecond);

}  // namespace

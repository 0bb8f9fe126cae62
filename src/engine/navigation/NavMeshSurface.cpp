/*
 * Connects surface components to the list of meshes that queries search. A surface owns its data,
 * and a single registry lists the data of surfaces that are loaded. BuildNavMesh builds and
 * registers at once, while UpdateNavMesh captures its inputs and leaves the build to a later
 * frame's Update stage. Enabling and disabling only add or remove the registry entry, so the built
 * data survives being switched off.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/internal/NavMeshBuild.h"

#include <algorithm>
#include <vector>

namespace engine {

// Which meshes are loaded, and the updates waiting for a later frame.
class NavMeshRegistry {
public:
    struct Loaded {
        Ref<NavMeshSurface> surface;
        std::shared_ptr<NavMeshData> data;
    };
    // Geometry and settings are captured at request time, so later scene changes do not affect
    // this build.
    struct Pending {
        Ref<NavMeshSurface> surface;
        NavMeshGeometry geometry;
        NavMeshBuildSettings settings;
        std::shared_ptr<AsyncOperation> operation;
        int64_t requestFrame;
    };

    // Hooking is checked on each access because the shutdown hook clears _hooked, and the next use
    // must register again.
    static NavMeshRegistry& Get() {
        static NavMeshRegistry registry;
        registry.EnsureHooked();
        return registry;
    }

    // Unloading first prevents duplicate entries and replaces old data. With null data this only
    // removes the entry.
    void Load(NavMeshSurface& surface) {
        Unload(surface);
        if (surface._data) loaded.push_back({Ref<NavMeshSurface>(surface), surface._data});
    }
    void Unload(const NavMeshSurface& surface) {
        // Entries whose surface no longer exists are swept out in the same pass.
        std::erase_if(loaded, [&](const Loaded& l) { return l.surface.Get() == &surface || !l.surface; });
    }

    std::vector<Loaded> loaded;
    std::vector<Pending> pending;

private:
    void EnsureHooked() {
        if (_hooked) return;
        _hooked = true;
        Engine::AddStageCallback(FrameStage::Update, 0, [this](float) { RunPending(); });
        Engine::AddShutdownHook([this] {
            loaded.clear();
            pending.clear();
            _hooked = false;
        });
    }

    void RunPending() {
        if (pending.empty()) return;
        std::vector<Pending> due;
        for (auto it = pending.begin(); it != pending.end();) {
            // A request made in frame 10 runs in frame 11 at the earliest.
            if (it->requestFrame < Time::frameCount()) {
                // Due items leave pending before any is run, so a new request made during
                // completion cannot invalidate this iteration.
                due.push_back(std::move(*it));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        for (Pending& p : due) {
            auto data = BuildNavMeshData(p.geometry, p.settings);
            NavMeshSurface* surface = p.surface.Get();
            // A failed build keeps the surface's previous data, unlike BuildNavMesh, which
            // replaces it with null.
            if (surface && data) {
                surface->_data = data;
                if (surface->isActiveAndEnabled()) Load(*surface);
            }
            // Reached even if the surface is gone or the build failed, so the operation still
            // finishes, with false.
            p.operation->Complete(surface && data);
        }
    }

    bool _hooked = false;
};

// Returns shared pointers by value, so a caller's meshes outlive an unload that happens meanwhile.
std::vector<std::shared_ptr<NavMeshData>> LoadedNavMeshes() {
    std::vector<std::shared_ptr<NavMeshData>> out;
    for (auto& l : NavMeshRegistry::Get().loaded)
        if (l.surface) out.push_back(l.data);
    return out;
}

namespace {

NavMeshBuildSettings SettingsOf(const NavMeshSurface& s) {
    NavMeshBuildSettings b;
    b.agentRadius = s.agentRadius;
    b.agentHeight = s.agentHeight;
    b.agentClimb = s.agentClimb;
    b.agentSlope = s.agentSlope;
    b.cellSize = s.voxelSize;
    return b;
}

}  // namespace

// _data is deliberately absent from the list: a copy takes the settings and needs its own build.
NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : Behaviour(other),
      collectObjects(other.collectObjects),
      layerMask(other.layerMask),
      agentRadius(other.agentRadius),
      agentHeight(other.agentHeight),
      agentClimb(other.agentClimb),
      agentSlope(other.agentSlope),
      voxelSize(other.voxelSize) {}

NavMeshSurface::~NavMeshSurface() {
    // Get() would register engine hooks again, so it is skipped when the engine is not running.
    if (Engine::IsInitialized()) NavMeshRegistry::Get().Unload(*this);
}

void NavMeshSurface::BuildNavMesh() {
    auto data = BuildNavMeshData(CollectGeometry(*this), SettingsOf(*this));
    if (!data) Log::Warning("Navigation mesh build found nothing walkable", this);
    // Stored even when null, so a failed build also drops the old mesh. An inactive surface keeps
    // the data until OnEnabled loads it.
    _data = data;
    if (isActiveAndEnabled()) NavMeshRegistry::Get().Load(*this);
    else NavMeshRegistry::Get().Unload(*this);
}

std::shared_ptr<AsyncOperation> NavMeshSurface::UpdateNavMesh() {
    auto operation = std::make_shared<AsyncOperation>();
    NavMeshRegistry::Get().pending.push_back(
        {Ref<NavMeshSurface>(this), CollectGeometry(*this), SettingsOf(*this), operation, Time::frameCount()});
    return operation;
}

// Does not cancel a pending update, which can still supply new data afterwards.
void NavMeshSurface::RemoveData() {
    _data.reset();
    NavMeshRegistry::Get().Unload(*this);
}

void NavMeshSurface::OnEnabled() { NavMeshRegistry::Get().Load(*this); }

void NavMeshSurface::OnDisabled() { NavMeshRegistry::Get().Unload(*this); }

}  // namespace engine

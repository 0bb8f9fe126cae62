/*
 * Links scene objects to the running match: tiles and bridges enter its lists while enabled,
 * capsules get a random radius, and navigation meshes are baked once a level has started and its
 * map exists. Those two events can come in either order. A level start sets a pending flag, and
 * whichever handler finds the map generated clears the flag and bakes, so one start leads to one
 * bake.
 */
#include "battle/map/LevelComponents.h"

#include "core/GameData.h"
#include "core/TavikBool.h"
#include "core/TavikEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace game {

namespace {

// Null when there is no match, which lets objects be enabled and disabled outside one without
// effect.
std::vector<engine::Ref<ReferenceSetter>>* ListFor(game::GameData::GameInstance* match,
                                                   ReferenceSetter::ObjectType type) {
    if (!match) return nullptr;
    switch (type) {
        case ReferenceSetter::ObjectType::Bridge:
            return &match->bridges;
        case ReferenceSetter::ObjectType::Tile:
            return &match->tiles;
    }
    return nullptr;
}

}  // namespace

void ReferenceSetter::OnEnabled() {
    if (auto* list = ListFor(gameInstance(), objectType)) list->emplace_back(this);
}

void ReferenceSetter::OnDisabled() {
    // The list is looked up again from objectType, so the type must stay the same while the object
    // is enabled, or its entry would be sought in the wrong list.
    if (auto* list = ListFor(gameInstance(), objectType)) std::erase(*list, engine::Ref<ReferenceSetter>(this));
}

void RandomizeRadius::OnCreate() {
    // x is the lower end of the range and y the upper; the default pair of 0.5 leaves no spread.
    if (engine::CapsuleCollider* capsule = capsuleCollider.Get())
        capsule->radius = engine::Random::Range(radius.x, radius.y);
}

// A copy keeps the settings; its bake state and subscriptions are its own.
NavMeshManager::NavMeshManager(const NavMeshManager& other) : TavikBehavior(other), doBake(other.doBake) {}

void NavMeshManager::OnCreate() {
    game::GameData* data = gameData();
    if (!data) return;
    if (data->onLevelStart) data->onLevelStart->BindListener(TavikAction(this, &NavMeshManager::OnLevelStart));
    // A level start before the map is built waits for the map.
    if (data->isLevelGenerated)
        data->isLevelGenerated->BindListener(TavikAction(this, &NavMeshManager::OnLevelGenerated));
    // A level that starts at once (the tutorial) can start before its scene has loaded.
    if (data->IsPlaying()) OnLevelStart();
}

// Mirrors the bindings of OnCreate, so the events do not keep calling a destroyed manager.
void NavMeshManager::OnDestroyed() {
    game::GameData* data = gameData();
    if (!data) return;
    if (data->onLevelStart) data->onLevelStart->UnbindListener(TavikAction(this, &NavMeshManager::OnLevelStart));
    if (data->isLevelGenerated)
        data->isLevelGenerated->UnbindListener(TavikAction(this, &NavMeshManager::OnLevelGenerated));
}

bool NavMeshManager::LevelGenerated() const {
    game::GameData* data = gameData();
    // A missing record or flag counts as generated; otherwise a level start would wait for a
    // signal that cannot come.
    return !data || !data->isLevelGenerated || TavikBool::ValueOf(data->isLevelGenerated);
}

void NavMeshManager::OnLevelStart() {
    _bakePending = true;
    if (LevelGenerated()) OnLevelGenerated();
}

void NavMeshManager::OnLevelGenerated() {
    // The flag is read again because the listener gets no value: a change to false must not bake.
    // Without a pending level start, a finished map alone does nothing either.
    if (!_bakePending || !LevelGenerated()) return;
    _bakePending = false;
    BakeNavMeshes(false);
}

void NavMeshManager::BakeNavMeshes(bool forceBuild) {
    if (!doBake) return;
    navMeshSurfaces.clear();
    // The list is collected anew for each bake, and disabled surfaces are left out.
    for (engine::NavMeshSurface* surface : engine::FindObjectsOfType<engine::NavMeshSurface>())
        if (surface->isActiveAndEnabled()) navMeshSurfaces.emplace_back(surface);
    _baked = 0;
    isBaking = true;
    // The updates finish later, when the manager may be gone. The callback therefore holds this
    // reference and checks it instead of using a raw pointer.
    const engine::Ref<NavMeshManager> self(this);
    for (const engine::Ref<engine::NavMeshSurface>& ref : navMeshSurfaces) {
        engine::NavMeshSurface* surface = ref.Get();
        if (!surface) continue;
        // A surface without data has nothing to update and is built from scratch; forceBuild
        // treats the others the same way.
        if (!surface->hasNavMeshData() || forceBuild) {
            surface->BuildNavMesh();
            continue;
        }
        surface->UpdateNavMesh()->completed = [self](engine::AsyncOperation&) {
            if (NavMeshManager* manager = self.Get()) manager->OnNavMeshUpdateCompleted();
        };
    }
}

void NavMeshManager::OnNavMeshUpdateCompleted() {
    ++_baked;
    if (_baked >= static_cast<int>(navMeshSurfaces.size())) isBaking = false;
}

}  // namespace game

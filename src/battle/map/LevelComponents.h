#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class CapsuleCollider;
class NavMeshSurface;
}  // namespace engine

namespace game {

// On tile and bridge templates: lists the object in the match record for the minimap while it is
// enabled.
class ReferenceSetter : public TavikBehavior {
public:
    enum class ObjectType { Bridge = 0, Tile = 1 };

    ReferenceSetter() = default;
    ReferenceSetter(const ReferenceSetter& other) = default;

    ObjectType objectType = ObjectType::Tile;

    void OnEnabled() override;
    void OnDisabled() override;
};

// Gives a capsule a random radius when created.
class RandomizeRadius : public TavikBehavior {
public:
    RandomizeRadius() = default;
    RandomizeRadius(const RandomizeRadius& other) = default;

    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    engine::Vector2 radius{0.5f, 0.5f};

    void OnCreate() override;
};

// Builds or updates the navigation meshes when a level starts, once its map is built.
class NavMeshManager : public TavikBehavior {
public:
    NavMeshManager() = default;
    NavMeshManager(const NavMeshManager& other);

    bool doBake = true;
    bool isBaking = false;
    std::vector<engine::Ref<engine::NavMeshSurface>> navMeshSurfaces;

    void OnCreate() override;
    void OnDestroyed() override;

    void BakeNavMeshes(bool forceBuild);
    // One asynchronous update finished.
    void OnNavMeshUpdateCompleted();

private:
    void OnLevelStart();
    // Bakes for a level start that waited for the map.
    void OnLevelGenerated();
    bool LevelGenerated() const;

    int _baked = 0;
    bool _bakePending = false;
};

}  // namespace game

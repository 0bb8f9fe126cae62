#pragma once

#include "content/maps/MapAssets.h"

#include "battle/map/MapObject.h"
#include "battle/map/MapSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace battletest {

// A generated square map of `size` cells, islands of 3 to 5, drawn from `seed`.
inline game::MapObject* GenerateMapOfSize(int size, int seed) {
    engine::Random::InitState(seed);
    auto* map = engine::AssetRegistry::Create<game::MapObject>();
    map->mapSize = {size, size};
    map->islandsSize = {3, 5};
    map->GenerateMap();
    return map;
}

// Builds the map as a level through the level builder with the game's map assets; the level is
// there once the game data's isLevelGenerated turns on.
inline void BuildMapLevel(game::MapObject* map) {
    engine::GameObject* builder = engine::GameObject::CreateDetached("Level");
    auto* spawner = builder->AddComponent<game::MapSpawner>();
    spawner->randomizeLevel = false;
    spawner->maps = {engine::Ref<game::MapObject>(map)};
    spawner->mapAssetsData = engine::Ref<game::MapAssetsData>(content::MapAssets());
    engine::Instantiate(builder);
}

}  // namespace battletest

#pragma once

#include "battle/map/TileData.h"

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
}

namespace game {

// What a level is built of: object templates per cell kind, the ground, the cell size and the
// decoration rules.
class MapAssetsData : public engine::Asset {
public:
    // One decoration rule, tried on every inner cell.
    struct Props {
        engine::Ref<engine::GameObject> propTemplate;
        // The kind the cell itself must have; Whatever accepts any.
        TileData spawnOnTile = TileData::Water;
        float probability = 0.1f;
        // Expected kinds of the eight neighbours, indexed [dx + 1][dy + 1]; Whatever never matches
        // and the centre is not used.
        std::array<std::array<TileData, 3>, 3> pattern{};
        int minMatch = 1;
        bool randomizeRotation = false;
    };

    MapAssetsData() : engine::Asset("MapAssets") {}

    // Source of each island's own ground material.
    std::shared_ptr<engine::Material> groundMaterial;
    // Every template listed for a kind is placed on each cell of that kind.
    std::map<TileData, std::vector<engine::Ref<engine::GameObject>>> templates;
    // Placed once per level at the template's own position and rotation.
    engine::Ref<engine::GameObject> ground;
    // World size of one cell.
    float scale = 3;
    std::vector<Props> props;
};

}  // namespace game

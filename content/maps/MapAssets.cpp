#include "content/maps/MapAssets.h"

#include "content/battle/BattleContent.h"
#include "content/maps/Maps.h"

#include "battle/buildings/CaptainMergeZone.h"
#include "battle/map/LevelComponents.h"
#include "battle/map/MapAssetFile.h"
#include "battle/map/MapAssetsData.h"
#include "battle/map/Territory.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace content {

namespace {

engine::GameObject* Template(const std::string& name) {
    engine::GameObject* root = engine::GameObject::CreateDetached(name);
    engine::AssetRegistry::AddTemplate("Map/" + name, root);
    return root;
}

engine::GameObject* ChildOf(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::CreateDetached(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// A cell-sized slab whose top is the ground plane.
engine::GameObject* Tile(const std::string& name, float scale, game::ReferenceSetter::ObjectType type) {
    engine::GameObject* tile = Template(name);
    tile->set_layer(kMapGroundLayer);
    auto* box = tile->AddComponent<engine::BoxCollider>();
    box->center = {0, -0.5f, 0};
    box->size = {scale, 1, scale};
    tile->AddComponent<game::ReferenceSetter>()->objectType = type;
    return tile;
}

}  // namespace

game::MapAssetsData* MapAssets() {
    if (auto* registered = engine::AssetRegistry::Find<game::MapAssetsData>("MapAssets")) return registered;
    auto* assets = engine::AssetRegistry::Create<game::MapAssetsData>();
    const float scale = assets->scale;
    const auto ref = [](engine::GameObject* object) { return engine::Ref<engine::GameObject>(object); };

    engine::GameObject* land = Tile("Land", scale, game::ReferenceSetter::ObjectType::Tile);
    land->AddComponent<game::TerritoryData>();
    engine::GameObject* bridge = Tile("Bridge", scale, game::ReferenceSetter::ObjectType::Bridge);

    engine::GameObject* mergeTile = Tile("Merge Zone", scale, game::ReferenceSetter::ObjectType::Tile);
    auto* territory = mergeTile->AddComponent<game::TerritoryData>();
    engine::GameObject* zoneObject = ChildOf(mergeTile, "Zone");
    ChildOf(zoneObject, "Circle");  // the zone's first child
    auto* trigger = zoneObject->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->center = {0, 1, 0};
    trigger->size = {scale * 0.8f, 2, scale * 0.8f};
    auto* zone = zoneObject->AddComponent<game::CaptainMergeZone>();
    territory->teamEvent.AddPersistentListener(zone, &game::CaptainMergeZone::SetTeam);

    engine::GameObject* wall = Template("Wall");
    wall->set_layer(kMapWallLayer);
    auto* block = wall->AddComponent<engine::BoxCollider>();
    block->center = {0, 1, 0};
    block->size = {scale, 2, scale};

    // The battle's tower follows its island's owner.
    engine::GameObject* tower = engine::AssetRegistry::GetTemplate(TowerTemplateName);
    if (tower && !tower->GetComponent<game::TerritoryDispatcher>()) tower->AddComponent<game::TerritoryDispatcher>();

    assets->templates[game::TileData::Ground] = {ref(land)};
    assets->templates[game::TileData::Tower] = {ref(tower), ref(land)};
    assets->templates[game::TileData::MergeZone] = {ref(mergeTile)};
    assets->templates[game::TileData::VerticalBridge] = {ref(bridge)};
    assets->templates[game::TileData::HorizontalBridge] = {ref(bridge)};
    assets->templates[game::TileData::Collider] = {ref(wall)};
    return assets;
}

std::vector<engine::Ref<game::MapObject>> BuiltInMapObjects() {
    std::vector<engine::Ref<game::MapObject>> maps;
    for (const std::string& name : MapNames()) {
        if (auto* registered = engine::AssetRegistry::Find<game::MapObject>(name)) {
            maps.emplace_back(registered);
            continue;
        }
        if (std::unique_ptr<game::MapObject> map = game::MapAssetFile::LoadResource(name))
            maps.emplace_back(engine::AssetRegistry::Add(std::move(map)));
    }
    return maps;
}

}  // namespace content

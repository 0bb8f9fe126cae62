/*
 * Builds the templates that map cells are made from and gathers the built-in maps as assets. Each
 * template is a detached object in the asset registry; land, bridge and merge-zone tiles share one
 * slab builder, and the first two helpers below set up the objects. The finished table maps each
 * cell type to the templates placed on it. Map assets are looked up by name in the registry before
 * any file is loaded.
 */
#include "content/maps/MapAssets.h"

#include "content/battle/BattleContent.h"
#include "content/battle/BattleMeshes.h"
#include "content/maps/Maps.h"

#include "battle/buildings/CaptainMergeZone.h"
#include "battle/map/LevelComponents.h"
#include "battle/map/MapAssetFile.h"
#include "battle/map/MapAssetsData.h"
#include "battle/map/Territory.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <memory>
#include <string_view>

namespace content {

namespace {

// The file name alone decides a map's kind, so renaming a map can move it to the other set.
constexpr std::string_view kOnboardingMapPrefix = "Onboarding";

// The registry key gets a "Map/" prefix while the object keeps the plain name: "Land" is filed as
// "Map/Land".
engine::GameObject* Template(const std::string& name) {
    engine::GameObject* root = engine::GameObject::CreateDetached(name);
    engine::AssetRegistry::AddTemplate("Map/" + name, root);
    return root;
}

// The child keeps its local placement under the parent and is not registered as a template itself.
engine::GameObject* ChildOf(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::CreateDetached(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

std::shared_ptr<engine::Material> Lit(const std::string& name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Universal Render Pipeline/Lit"));
    material->name = name;
    material->SetColor("_BaseColor", color);
    return material;
}

// A box of that size whose top is the ground plane, drawn by the tile itself: a child per cell
// would double the objects of a level.
std::shared_ptr<engine::Mesh> Slab(const std::string& name, engine::Vector3 size) {
    // Works on a copy, as the box mesh is shared and scaling it in place would change its other
    // users.
    auto mesh = std::make_shared<engine::Mesh>(*BoxMesh());
    mesh->name = name;
    std::vector<engine::Vector3> vertices = mesh->vertices();
    // A vertex at height 1 lands on 0 and one at height 0 lands on -size.y, so the slab hangs
    // below the ground plane.
    for (engine::Vector3& v : vertices) v = {v.x * size.x, (v.y - 1) * size.y, v.z * size.z};
    mesh->SetVertices(std::move(vertices));
    mesh->RecalculateBounds();
    return mesh;
}

// A cell-sized slab whose top is the ground plane.
engine::GameObject* Tile(const std::string& name, float scale, game::ReferenceSetter::ObjectType type) {
    engine::GameObject* tile = Template(name);
    tile->set_layer(kMapGroundLayer);
    auto* box = tile->AddComponent<engine::BoxCollider>();
    // Centred at -0.5 with height 1, the collider spans -1 to 0 and its top matches the drawn
    // surface.
    box->center = {0, -0.5f, 0};
    box->size = {scale, 1, scale};
    tile->AddComponent<game::ReferenceSetter>()->objectType = type;
    tile->AddComponent<engine::MeshFilter>()->set_sharedMesh(Slab(name, {scale, 1, scale}));
    tile->AddComponent<engine::MeshRenderer>();
    return tile;
}

// Land that takes its island's ground material and follows the island's owner.
game::TerritoryData* FollowsTerritory(engine::GameObject* tile) {
    auto* territory = tile->AddComponent<game::TerritoryData>();
    territory->colorMeshRenderers = true;
    // Runs after Tile has added the mesh renderer, so the renderer is already there to be found.
    territory->GetRenderers();
    return territory;
}

}  // namespace

game::MapAssetsData* MapAssets() {
    if (auto* registered = engine::AssetRegistry::Find<game::MapAssetsData>("MapAssets")) return registered;
    auto* assets = engine::AssetRegistry::Create<game::MapAssetsData>();
    // Colliders and meshes are sized from the asset's own scale, so that neighbouring cells meet
    // without gaps.
    const float scale = assets->scale;
    const auto ref = [](engine::GameObject* object) { return engine::Ref<engine::GameObject>(object); };

    // Neutral until the island's tower is taken: the ground shader fills the owner's colour
    // outward from the tower as "_SectorColored" grows.
    assets->groundMaterial = Lit("Island Ground", {0.78f, 0.78f, 0.74f, 1});
    assets->groundMaterial->SetFloat("_SectorColored", 0);
    assets->groundMaterial->SetVector("_TowerPosition", {0, 0, 0, 0});

    engine::GameObject* land = Tile("Land", scale, game::ReferenceSetter::ObjectType::Tile);
    FollowsTerritory(land);
    engine::GameObject* bridge = Tile("Bridge", scale, game::ReferenceSetter::ObjectType::Bridge);
    // Bridges carry no territory data, so they get a fixed material of their own.
    bridge->GetComponent<engine::MeshRenderer>()->set_sharedMaterial(Lit("Bridge", {0.55f, 0.38f, 0.22f, 1}));

    engine::GameObject* mergeTile = Tile("Merge Zone", scale, game::ReferenceSetter::ObjectType::Tile);
    auto* territory = FollowsTerritory(mergeTile);
    engine::GameObject* zoneObject = ChildOf(mergeTile, "Zone");
    ChildOf(zoneObject, "Circle");  // the zone's first child
    auto* trigger = zoneObject->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->center = {0, 1, 0};
    // The trigger covers 80% of the cell's width and rises from 0 to 2: at a scale of 5 it would
    // be 4 wide.
    trigger->size = {scale * 0.8f, 2, scale * 0.8f};
    auto* zone = zoneObject->AddComponent<game::CaptainMergeZone>();
    // Passes the tile's team on to the zone, so the zone follows the island's owner.
    territory->teamEvent.AddPersistentListener(zone, &game::CaptainMergeZone::SetTeam);

    engine::GameObject* wall = Template("Wall");
    wall->set_layer(kMapWallLayer);
    // Rises from the ground to height 2 and gets no renderer, so the wall blocks without being
    // drawn.
    auto* block = wall->AddComponent<engine::BoxCollider>();
    block->center = {0, 1, 0};
    block->size = {scale, 2, scale};

    // The battle's tower follows its island's owner.
    engine::GameObject* tower = engine::AssetRegistry::GetTemplate(TowerTemplateName);
    // This changes the battle's own tower template, so the check keeps a second dispatcher off it.
    if (tower && !tower->GetComponent<game::TerritoryDispatcher>()) tower->AddComponent<game::TerritoryDispatcher>();

    assets->templates[game::TileData::Ground] = {ref(land)};
    // A tower cell places two templates, the tower and the land under it.
    assets->templates[game::TileData::Tower] = {ref(tower), ref(land)};
    assets->templates[game::TileData::MergeZone] = {ref(mergeTile)};
    assets->templates[game::TileData::VerticalBridge] = {ref(bridge)};
    assets->templates[game::TileData::HorizontalBridge] = {ref(bridge)};
    assets->templates[game::TileData::Collider] = {ref(wall)};
    return assets;
}

std::vector<engine::Ref<game::MapObject>> BuiltInMapObjects(BuiltInMapKind kind) {
    std::vector<engine::Ref<game::MapObject>> maps;
    for (const std::string& name : MapNames()) {
        // Searching at position 0 only makes this a starts-with test. A map is skipped when the
        // answer disagrees with the requested kind: for Match, an "Onboarding..." name gives true
        // != false and is passed over.
        if ((name.rfind(kOnboardingMapPrefix, 0) == 0) != (kind == BuiltInMapKind::Onboarding)) continue;
        // Reuses the asset of an earlier call, so asking twice does not load the same map again.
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

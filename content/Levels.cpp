#include "content/Levels.h"

#include "content/Content.h"
#include "content/battle/BattleContent.h"
#include "content/battle/BattleMeshes.h"
#include "content/battle/MatchCamera.h"
#include "content/battle/TutorialContent.h"
#include "content/maps/MapAssets.h"

#include "battle/map/LevelComponents.h"
#include "battle/map/MapAssetFile.h"
#include "battle/map/MapSpawner.h"
#include "battle/match/Respawner.h"
#include "core/GameData.h"
#include "core/TavikInt.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace content {
namespace {

std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

game::SceneReference Reference(const std::string& path) { return game::SceneReference(path, NameOf(path)); }

std::vector<game::SceneReference> References(const std::vector<std::string>& paths) {
    std::vector<game::SceneReference> references;
    for (const std::string& path : paths) references.push_back(Reference(path));
    return references;
}

// The map asset held by name, so it goes with the engine run that registered it.
std::string& MapFileAssetName() {
    static std::string name;
    return name;
}

// The first two onboarding duels play on a smaller map: on a map made for five captains the two
// spent minutes crossing it, and a beaten rival brought back by its second life was hunted for
// minutes more. The third, the last before the matches of many captains, already plays on their
// maps: its rival starts on a nearby island, and on the small maps the first skirmish decided
// that duel against the player more often.
bool PlaysOnAnOnboardingMap(const std::string& path) {
    const auto& onboarding = LevelPaths::Onboarding();
    return std::find(onboarding.begin(), onboarding.begin() + 2, path) != onboarding.begin() + 2;
}

std::vector<engine::Ref<game::MapObject>> LevelMaps(bool onboarding) {
    if (!MapFileAssetName().empty())
        if (auto* map = engine::AssetRegistry::Find<game::MapObject>(MapFileAssetName()))
            return {engine::Ref<game::MapObject>(map)};
    return BuiltInMapObjects(onboarding ? BuiltInMapKind::Onboarding : BuiltInMapKind::Match);
}

// The navigation mesh of the map's walkable cells; the manager bakes it once the level has
// started and its map is built.
void BuildNavigation() {
    engine::GameObject* navigation = engine::GameObject::Create("NavMesh");
    auto* surface = navigation->AddComponent<engine::NavMeshSurface>();
    surface->layerMask = engine::LayerMask(NavigationLayerMask());
    // Cells are 3 units wide: a coarser voxel than the default still keeps bridges walkable and
    // bakes a whole map in a fraction of the time.
    surface->voxelSize = 0.25f;
    navigation->AddComponent<game::NavMeshManager>();
}

// Set up before it wakes: the builder begins at its creation with what it holds then.
void BuildMapBuilder(bool onboarding) {
    engine::GameObject* builder = engine::GameObject::Create("Map");
    builder->SetActive(false);
    auto* spawner = builder->AddComponent<game::MapSpawner>();
    spawner->maps = LevelMaps(onboarding);
    spawner->mapAssetsData = engine::Ref<game::MapAssetsData>(MapAssets());
    builder->SetActive(true);
}

// A level plays at the size its number gives: without this a game started afresh (or again) kept
// the authored size until its first win, and played the tutorial with every captain of the late
// levels.
void SizeTheMatch() {
    game::GameData* data = game::GameData::Instance();
    if (!data || !data->levelNumber) return;
    const auto level = static_cast<float>(game::TavikInt::ValueOf(data->levelNumber));
    if (!data->playerCounts.keys().empty()) data->playerCount = static_cast<int>(data->playerCounts.Evaluate(level));
    if (!data->maxRespawnCounts.keys().empty())
        data->maxRespawnCount = static_cast<int>(data->maxRespawnCounts.Evaluate(level));
}

}  // namespace

const std::vector<std::string>& LevelPaths::Onboarding() {
    // The first is the tutorial level: its name makes the tutorial's rules apply, and it stays an
    // onboarding level.
    static const std::vector<std::string> paths = {"Levels/Onboarding/Onboarding " + TutorialSceneWord,
                                                   "Levels/Onboarding/Onboarding 2",
                                                   "Levels/Onboarding/Onboarding 3"};
    return paths;
}

const std::vector<std::string>& LevelPaths::Looping() {
    static const std::vector<std::string> paths = {"Levels/Looping/Level 1", "Levels/Looping/Level 2",
                                                   "Levels/Looping/Level 3"};
    return paths;
}

const std::vector<std::string>& LevelPaths::Environments() {
    static const std::vector<std::string> paths = {"Levels/Environment/Environment 1",
                                                   "Levels/Environment/Environment 2"};
    return paths;
}

void BuildLevelScene(const std::string& path) {
    // Before the respawner and the builder read it.
    SizeTheMatch();
    engine::GameObject::Create(NameOf(path));
    engine::GameObject::Create("Respawner")->AddComponent<game::Respawner>();
    // The builder first: it clears the last level's generated flag before the bake manager looks.
    BuildMapBuilder(PlaysOnAnOnboardingMap(path));
    BuildNavigation();
    BuildFollowCamera();
}

void BuildEnvironmentScene(const std::string& path) {
    // Each zone its own sea: a wide plane under the islands, drawn only (nothing walks on it).
    const size_t zone = static_cast<size_t>(
        std::find(LevelPaths::Environments().begin(), LevelPaths::Environments().end(), path) -
        LevelPaths::Environments().begin());
    const engine::Color seas[] = {{0.18f, 0.45f, 0.7f, 1}, {0.16f, 0.55f, 0.6f, 1}};
    engine::GameObject* root = engine::GameObject::Create(NameOf(path));
    engine::GameObject* sea = engine::GameObject::Create("Sea");
    sea->transform()->SetParent(root->transform(), false);
    sea->transform()->set_localPosition({0, -1.5f, 0});
    sea->transform()->set_localScale({400, 1, 400});
    sea->AddComponent<engine::MeshFilter>()->set_sharedMesh(BoxMesh());
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Universal Render Pipeline/Lit"));
    material->name = "Sea";
    material->SetColor("_BaseColor", seas[zone % std::size(seas)]);
    sea->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(std::move(material));
}

bool PlayOnMapFile(const std::string& path) {
    MapFileAssetName().clear();
    if (path.empty()) return true;
    std::unique_ptr<game::MapObject> map = game::MapAssetFile::Load(path);
    if (!map) return false;
    map->name = std::filesystem::path(path).filename().string();
    MapFileAssetName() = map->name;
    engine::AssetRegistry::Add(std::move(map));
    return true;
}

void RegisterLevelScenes() {
    for (const auto* list : {&LevelPaths::Onboarding(), &LevelPaths::Looping()})
        for (const std::string& path : *list)
            engine::SceneManager::RegisterScene(path, [path](engine::Scene) {
                BuildLevelScene(path);
                if (path == LevelPaths::Onboarding().front()) BuildTutorialContent();
            });
    for (const std::string& path : LevelPaths::Environments())
        engine::SceneManager::RegisterScene(path, [path](engine::Scene) { BuildEnvironmentScene(path); });
}

game::LevelList* CreateLevelList() {
    auto levels = std::make_unique<game::LevelList>("LevelList");
    levels->mainScene = Reference(MainScenePath());
    levels->onboardingLevels = References(LevelPaths::Onboarding());
    levels->loopingLevels = References(LevelPaths::Looping());
    levels->_initialLoopingLevels = levels->loopingLevels;
    levels->_initialOnboardingLevels = levels->onboardingLevels;
    levels->environmentScenes = References(LevelPaths::Environments());
    levels->_initialEnvironmentScenes = levels->environmentScenes;
    levels->shuffle = true;
    return engine::AssetRegistry::Add(std::move(levels));
}

}  // namespace content

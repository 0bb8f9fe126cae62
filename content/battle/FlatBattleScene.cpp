/*
 * Sets up a battle in code when its registered scene loads. The callback hands default settings to
 * the layout builder, which lays the ground and the object pool, adds the respawner, then places
 * the home towers and the neutral ones. Towers and pools come from asset templates; a missing
 * template just leaves its tower or pool out.
 */
#include "content/battle/FlatBattleScene.h"

#include "content/battle/BattleContent.h"

#include "battle/buildings/Building.h"
#include "battle/match/Respawner.h"
#include "battle/units/Attackable.h"
#include "util/ObjectPooler.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <memory>

namespace content {

namespace {

// As the level builder does: the tower wakes, then takes its team, home flag, health and open
// directions before its first frame.
game::Building* PlaceTower(engine::Vector3 position, int team, float health, bool home) {
    engine::GameObject* original = engine::AssetRegistry::GetTemplate(TowerTemplateName);
    if (!original) return nullptr;
    auto* tower = engine::Instantiate(original, position, engine::Quaternion::identity());
    tower->name = team < 0 ? "Tower - Neutral" : "Tower - Team " + std::to_string(team);
    auto* building = tower->GetComponent<game::Building>();
    tower->GetComponent<game::Attackable>()->team = team;
    building->isHome = home;
    building->set_Health(health);
    // Only the door facing the middle is open.
    const engine::Vector3 toMiddle = position.sqrMagnitude() > 0 ? -position.normalized() : engine::Vector3::forward();
    // Rounding turns the unit direction into a grid step: a tower at (0, 0, -9) gets {0, 1}, one
    // at (5, 0, 5) gets {-1, -1}.
    building->openAngles = {{static_cast<int>(std::nearbyint(toMiddle.x)), static_cast<int>(std::nearbyint(toMiddle.z))}};
    return building;
}

}  // namespace

void BuildBattleGround() {
    auto* ground = engine::GameObject::Create("Ground");
    // The box is one unit high, so centring it half a unit down puts its top at y = 0, the height
    // the home towers stand on.
    ground->transform()->set_position({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {400, 1, 400};

    auto* poolerObject = engine::GameObject::Create("ObjectPooler");
    // Kept off while the pools are listed, so the pooler wakes with its list already filled.
    poolerObject->SetActive(false);
    auto* pooler = poolerObject->AddComponent<game::ObjectPooler>();
    for (const std::string* name : {&SoldierTemplateName, &BulletTemplateName})
        if (engine::GameObject* original = engine::AssetRegistry::GetTemplate(*name))
            pooler->objectPools.push_back(std::make_shared<game::ObjectPooler::ObjectPool>(original, nullptr));
    poolerObject->SetActive(true);
}

void BuildFlatBattle(const FlatBattleSettings& settings) {
    BuildBattleGround();
    engine::GameObject::Create("Respawner")->AddComponent<game::Respawner>();

    // Teams on a ring, each tower's open door facing the middle along a grid direction.
    const engine::Vector3 places[] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}};
    // Capped at four, the number of entries in places; a larger team count is cut instead of
    // reading past the end.
    for (int team = 0; team < settings.teams && team < 4; ++team)
        PlaceTower(places[team] * settings.radius, team, settings.towerHealth, true);
    for (const engine::Vector3& position : settings.neutralTowers) PlaceTower(position, -1, settings.towerHealth, false);
}

void RegisterFlatBattleScene() {
    engine::SceneManager::RegisterScene(FlatBattleScenePath, [](engine::Scene) { BuildFlatBattle(FlatBattleSettings{}); });
}

}  // namespace content

#include "content/battle/BattleContent.h"

#include "content/battle/BotContent.h"

#include "content/battle/BattleMeshes.h"
#include "content/maps/MapAssets.h"

#include "battle/buildings/Building.h"
#include "battle/units/AimAbility.h"
#include "battle/units/Attackable.h"
#include "battle/units/BotController.h"
#include "battle/units/Bullet.h"
#include "battle/units/ColorData.h"
#include "battle/units/PlayerController.h"
#include "battle/units/ProcAbility.h"
#include "battle/units/ShootAbility.h"
#include "battle/units/SimpleMoveAbility.h"
#include "battle/units/SoldierController.h"
#include "characters/BaseCharacterState.h"
#include "characters/BaseRotationAbility.h"
#include "characters/inputs/CrowdInputs.h"
#include "characters/inputs/JoystickInputs.h"
#include "characters/inputs/NavMeshInputs.h"
#include "characters/inputs/ReachInputs.h"
#include "core/GameData.h"
#include "util/PooledObject.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

namespace content {

namespace {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vector3 position = {}) {
    auto* child = engine::GameObject::CreateDetached(name);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->set_localPosition(position);
    return child;
}

std::shared_ptr<engine::Material> Material(const std::string& name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Universal Render Pipeline/Lit"));
    material->name = name;
    material->SetColor("_BaseColor", color);
    // No glow at rest: a hit blink turns emission on and fades back to this colour.
    material->SetColor("_EmissionColor", engine::Color::black());
    return material;
}

// A see-through, unlit overlay on the ground: blended over what lies under it, and not hiding
// the units that walk across it.
std::shared_ptr<engine::Material> GroundOverlay(const std::string& name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Universal Render Pipeline/Unlit"));
    material->name = name;
    material->SetColor("_BaseColor", color);
    material->SetInt("_SrcBlend", 5);   // source alpha
    material->SetInt("_DstBlend", 10);  // one minus source alpha
    material->SetInt("_ZWrite", 0);
    material->set_renderQueue(3000);
    return material;
}

engine::MeshRenderer* Model(engine::GameObject* parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                            engine::Vector3 scale, std::shared_ptr<engine::Material> material) {
    auto* model = Child(parent, name);
    model->transform()->set_localScale(scale);
    model->AddComponent<engine::MeshFilter>()->set_sharedMesh(std::move(mesh));
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->set_sharedMaterial(std::move(material));
    return renderer;
}

game::BaseCharacterState* State(engine::GameObject* states, const std::string& name, const std::string& layer = "Default",
                                bool byDefault = false) {
    auto* state = Child(states, name)->AddComponent<game::BaseCharacterState>();
    state->layerName = layer;
    state->isActiveByDefault = byDefault;
    return state;
}

const std::shared_ptr<engine::PhysicMaterial>& Slippery() {
    static const auto material = [] {
        auto m = std::make_shared<engine::PhysicMaterial>();
        m->name = "Unit";
        m->dynamicFriction = m->staticFriction = 0;
        m->frictionCombine = engine::PhysicMaterialCombine::Minimum;
        return m;
    }();
    return material;
}

// The parts every fighting unit shares: a body turning about Y only, its Attackable, a team-
// coloured model, the muzzle and the states and abilities the battle names.
template <class Controller>
Controller* Unit(const std::string& name, game::Attackable::AttackableType type, int layer, float radius, float height) {
    auto* root = engine::GameObject::CreateDetached(name);
    root->set_layer(layer);
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->set_useGravity(false);
    body->set_constraints(engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ |
                          engine::RigidbodyConstraints::FreezePositionY);
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->center = {0, height / 2, 0};
    capsule->radius = radius;
    capsule->height = height;
    capsule->sharedMaterial = Slippery();
    auto* attackable = root->AddComponent<game::Attackable>();
    attackable->type = type;
    attackable->aimCenter = game::Attackable::AimCenter::Position;
    auto* controller = root->AddComponent<Controller>();
    controller->rendererType = game::BaseCharacterController::RendererType::PlainMesh;
    controller->collider = capsule;
    controller->meshRenderer = Model(root, "Model", CapsuleMesh(), {radius * 2, height / 2, radius * 2},
                                     Material("TeamColoration", {1, 1, 1, 1}));
    controller->bulletSpawn = Child(root, "Bullet Spawn", {0, height * 0.6f, radius + 0.1f})->transform();

    auto* states = Child(root, "States");
    State(states, "Idle", "Default", true);
    State(states, "Running")->gameObject()->AddComponent<game::BaseRotationAbility>();
    auto* shooting = State(states, "Shooting")->gameObject();
    shooting->AddComponent<game::AimAbility>();
    shooting->AddComponent<game::ShootAbility>();
    State(states, "Spawning");
    State(states, "Dead");
    auto* abilities = Child(root, "Abilities");
    abilities->AddComponent<game::SimpleMoveAbility>();
    return controller;
}

// No authoring tool collects the states here: list them ordered by layer name.
void ListStates(game::BaseCharacterController* controller) {
    controller->states.clear();
    for (auto* s : controller->gameObject()->GetComponentsInChildren<game::BaseCharacterState>(true))
        controller->states.emplace_back(s);
    std::stable_sort(controller->states.begin(), controller->states.end(),
                     [](const auto& a, const auto& b) { return a->layerName < b->layerName; });
}

template <class Controller>
engine::GameObject* Captain(const std::string& name) {
    auto* captain = Unit<Controller>(name, game::Attackable::AttackableType::Captain, kCaptainLayer, 0.5f, 2);
    captain->speed = 5;
    auto* states = captain->transform()->Find("States")->gameObject();
    State(states, "Merging", "Merging");
    auto* ability = captain->transform()->Find("Abilities")->gameObject()->template AddComponent<game::ProcAbility>();
    auto skill = [](std::string title, std::string key, std::vector<float> values) {
        auto s = std::make_shared<game::ProcAbility::Skill>();
        s->name = std::move(title);
        s->key = std::move(key);
        s->values = std::move(values);
        return s;
    };
    ability->skills = {skill("Power", "damage", {0.5f, 0.5f, 1}), skill("Rapid fire", "shootDelay", {0.1f, 0.1f}),
                       skill("Sprint", "speed", {0.5f, 1}), skill("Conqueror", "killToOwn", {1}),
                       skill("Second life", "respawn", {1}), skill("Capture fire", "shootToTakeover", {1}),
                       skill("Recruiter", "soldiersMaxCountFactor", {0.2f, 0.3f})};
    // Bots come back from the match's own respawns; a second life of their own on top made a
    // five-captain match outlast its time.
    if constexpr (std::is_same_v<Controller, game::BotController>)
        std::erase_if(ability->skills, [](const auto& s) { return s->key == "respawn"; });
    ListStates(captain);
    return captain->gameObject();
}

// The player's aim, on what its captain shoots at: a ring on the ground around the target and a
// diamond floating above it (the first child, as the captain expects). The captain takes it out of
// its own hierarchy when it is created.
engine::Transform* TargetMarker(engine::GameObject* captain) {
    auto* circle = Child(captain, "Target Circle");
    // The captain sets the diamond's height from the target's aim point (a tower's is its foot):
    // the gem floats a little above that, clear of a tower's roof.
    auto* diamond = Child(circle, "Diamond");
    Model(diamond, "Gem", DiamondMesh(), {0.7f, 1.1f, 0.7f}, Material("Target Diamond", {1, 0.85f, 0.2f, 1}))
        ->transform()
        ->set_localPosition({0, 2, 0});
    Model(circle, "Ring", RingMesh(), {3.4f, 1, 3.4f}, GroundOverlay("Target Ring", {1, 0.9f, 0.3f, 0.9f}));
    circle->SetActive(false);
    return circle->transform();
}

engine::GameObject* Soldier() {
    auto* soldier = Unit<game::SoldierController>("Soldier", game::Attackable::AttackableType::Soldier, kSoldierLayer, 0.3f, 1.2f);
    soldier->speed = 5;
    engine::GameObject* root = soldier->gameObject();
    root->AddComponent<game::PooledObject>();
    root->AddComponent<game::CrowdInputs>()->targetType = game::CrowdInputs::TargetType::Custom;
    // The spacing collider: a child of the body, so it moves with it, on the layer that meets
    // only other spacing colliders.
    auto* spacing = Child(root, "Crowd");
    spacing->set_layer(kCrowdLayer);
    auto* sphere = spacing->AddComponent<engine::SphereCollider>();
    sphere->center = {0, 0.6f, 0};
    sphere->radius = 0.45f;
    sphere->sharedMaterial = Slippery();
    soldier->crowdCollider = sphere;
    auto* states = root->transform()->Find("States")->gameObject();
    State(states, "Joining")->gameObject()->AddComponent<game::NavMeshInputs>();
    game::BaseCharacterState* absorb = State(states, "Absorb");
    absorb->gameObject()->AddComponent<game::ReachInputs>();
    // A soldier walking into its tower or captain keeps walking: the refresh may not switch it back.
    absorb->blockedStates = {"Idle", "Running", "Shooting", "Joining"};
    ListStates(soldier);
    return root;
}

engine::GameObject* Tower() {
    auto* root = engine::GameObject::CreateDetached("Tower");
    root->set_layer(kBuildingLayer);
    root->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
    auto* attackable = root->AddComponent<game::Attackable>();
    attackable->type = game::Attackable::AttackableType::Building;
    attackable->aimCenter = game::Attackable::AimCenter::Position;
    attackable->team = -1;
    auto* building = root->AddComponent<game::Building>();
    // The body and the trigger sit on a child, so a team change can switch them off and on
    // without disabling the tower itself.
    auto* bodyObject = Child(root, "Body");
    bodyObject->set_layer(kBuildingLayer);
    auto* body = bodyObject->AddComponent<engine::BoxCollider>();
    body->center = {0, 1.5f, 0};
    body->size = {2.4f, 3, 2.4f};
    auto* trigger = bodyObject->AddComponent<engine::BoxCollider>();
    trigger->center = {0, 1, 0};
    trigger->size = {4, 2, 4};
    trigger->isTrigger = true;
    building->collider = body;
    auto stone = Material("Tower", {0.8f, 0.8f, 0.8f, 1});
    building->story = Model(root, "Story", BoxMesh(), {2.4f, 0.6f, 2.4f}, stone)->gameObject();
    building->renderers.emplace_back(building->story->GetComponent<engine::MeshRenderer>());
    building->secondColor = Material("Tower Second", {0.6f, 0.6f, 0.6f, 1});
    building->roof = Model(root, "Roof", CylinderMesh(), {2.6f, 0.3f, 2.6f}, stone)->gameObject();
    building->flag = Model(root, "Flag", BoxMesh(), {0.1f, 1, 0.6f}, Material("Flag", {1, 1, 1, 1}))->gameObject();
    building->flag->transform()->set_localPosition({0, 3.5f, 0});
    building->interactionCircle =
        Model(root, "Interaction Circle", CylinderMesh(), {5, 0.02f, 5}, GroundOverlay("Circle", {1, 1, 1, 0.35f}))->gameObject();
    const std::pair<const char*, engine::Vector3> doors[] = {
        {"Door South", {0, 0, -1.6f}}, {"Door West", {-1.6f, 0, 0}}, {"Door East", {1.6f, 0, 0}}, {"Door North", {0, 0, 1.6f}}};
    for (const auto& [name, position] : doors) {
        auto* door = Child(root, name, position);
        door->transform()->set_rotation(engine::Quaternion::LookRotation(position));
        building->doors.emplace_back(door->transform());
    }
    return root;
}

engine::GameObject* BulletTemplate() {
    auto* root = engine::GameObject::CreateDetached("Bullet");
    root->set_layer(kBulletLayer);
    root->AddComponent<game::PooledObject>();
    auto* sphere = root->AddComponent<engine::SphereCollider>();
    sphere->radius = 0.25f;
    sphere->isTrigger = true;
    root->AddComponent<engine::MeshFilter>()->set_sharedMesh(BoxMesh());
    root->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(Material("Bullet", {1, 1, 1, 1}));
    root->transform()->set_localScale({0.3f, 0.3f, 0.3f});
    root->AddComponent<game::Bullet>();
    return root;
}

game::ColorData* ColourTable() {
    auto table = std::make_unique<game::ColorData>("ColorData");
    // More hues than players, so a respawned bot can take a colour no one wears.
    table->hues = {{0.16f, 0.5f, 1, 1},  {1, 0.25f, 0.25f, 1},  {0.3f, 0.85f, 0.3f, 1}, {1, 0.85f, 0.2f, 1},
                   {0.7f, 0.35f, 1, 1},  {1, 0.55f, 0.15f, 1},  {0.2f, 0.9f, 0.9f, 1},  {1, 0.45f, 0.75f, 1}};
    table->neutral = {0.6f, 0.6f, 0.6f, 1};
    table->variations["Building"] = {1, -0.15f, 0};
    table->variations["Ground"] = {1, -0.45f, 0.2f};
    table->variations["Score"] = {1, -0.05f, 0.05f};
    return engine::AssetRegistry::Add(std::move(table));
}

engine::AnimationCurve Line(float t0, float v0, float t1, float v1) {
    engine::AnimationCurve curve;
    curve.AddKey(t0, v0);
    curve.AddKey(t1, v1);
    return curve;
}

// A value for each level number listed, the last one holding past it. Flat at every key: smoothed
// tangents dipped between two equal keys, and a level read just under a whole number truncates
// one lower.
engine::AnimationCurve Steps(std::initializer_list<std::pair<float, float>> levels) {
    engine::AnimationCurve curve;
    for (const auto& [level, value] : levels) curve.AddKey(engine::Keyframe(level, value, 0, 0));
    return curve;
}

}  // namespace

int NavigationLayerMask() { return 1 << kMapGroundLayer | 1 << kBuildingLayer; }

void RegisterBattleLayers() {
    engine::LayerMask::SetLayerName(kSoldierLayer, "Soldier");
    engine::LayerMask::SetLayerName(kCrowdLayer, "Crowd");
    engine::LayerMask::SetLayerName(kDeadLayer, "Dead");
    engine::LayerMask::SetLayerName(kCaptainLayer, "Captain");
    engine::LayerMask::SetLayerName(kBuildingLayer, "Building");
    engine::LayerMask::SetLayerName(kBulletLayer, "Bullet");
    for (int layer = 0; layer < 32; ++layer) {
        if (layer != kCrowdLayer) engine::Physics::IgnoreLayerCollision(kCrowdLayer, layer);
        if (layer != 0) engine::Physics::IgnoreLayerCollision(kDeadLayer, layer);
        const bool hittable = layer == kSoldierLayer || layer == kCaptainLayer || layer == kBuildingLayer;
        if (!hittable) engine::Physics::IgnoreLayerCollision(kBulletLayer, layer);
    }
    engine::Physics::IgnoreLayerCollision(kCrowdLayer, kCrowdLayer, false);
    // Units and towers stand on the map's ground without touching it: no gravity, height locked,
    // and nothing listens to those contacts, which were most of a crowded match's narrow phase.
    // The walls still stop them; queries still see the ground.
    for (const int layer : {kSoldierLayer, kCaptainLayer, kBuildingLayer})
        engine::Physics::IgnoreLayerCollision(layer, kMapGroundLayer);
}

void RegisterBattleContent(game::GameData* data) {
    RegisterBattleLayers();
    auto add = [](const std::string& name, engine::GameObject* root) {
        engine::AssetRegistry::AddTemplate(name, root);
        return engine::Ref<engine::GameObject>(root);
    };
    const auto player = add(PlayerCaptainTemplateName, Captain<game::PlayerController>("Player"));
    player->AddComponent<game::JoystickInputs>();
    player->GetComponent<game::PlayerController>()->targetCircle = engine::Ref<engine::Transform>(TargetMarker(player.Get()));
    const auto bot = add(BotCaptainTemplateName, Captain<game::BotController>("Bot"));
    AddBotDriver(bot.Get());
    const auto soldier = add(SoldierTemplateName, Soldier());
    add(TowerTemplateName, Tower());
    const auto bullet = add(BulletTemplateName, BulletTemplate());
    if (!data) return;
    // ---- Battle tuning (the authored game data's values) -------------------------------
    data->playerTemplate = player;
    data->captainTemplate = bot;
    data->soldierTemplate = soldier;
    data->bullet = bullet;
    data->colorData = ColourTable();
    data->bulletSpeed = 25;
    // A captain alone is worth a dozen soldiers: one caught early by a stronger crowd lives long
    // enough to run, rather than a first meeting ending the match in seconds.
    data->captainHealth = 12;
    // Merging is bounded: a captain at its highest level is let go by its zone and its bot turns
    // to other aims, rather than standing on the zone for minutes while its towers refill its pack.
    data->captainMergeMaxLevel = data->captainMergeMaxUpgradeLevel = 40;
    const auto top = static_cast<float>(data->captainMergeMaxLevel);
    data->captainDamage = Line(0, 1, top, data->captainMaxDamage);
    data->captainShootDelay = Line(0, 0.6f, top, 0.25f);
    data->captainSpeed = Line(0, 5, top, data->captainMaxSpeed);
    // Read in the onboarding levels only (1 to 3): the player's captain takes a quarter to a third
    // of the damage there, so a learner's duel is won by fighting rather than lost to the first
    // crowd met.
    data->noobShield = Steps({{1, 0.25f}, {3, 0.35f}, {5, 1}});
    data->buildingAbsorbDelay = Line(0, 0.3f, 5, 0.1f);
    data->buildingInitialHealth = 100;
    // The first levels are duels that teach; the crowd of captains grows from the fourth level
    // and is whole from the sixth. A budget of -1 respawns no bot (0 still allows one), so the
    // early matches end with their last bot's first fall.
    data->playerCounts = Steps({{1, 2}, {3, 2}, {4, 3}, {5, 4}, {6, 5}});
    data->maxRespawnCounts = Steps({{1, -1}, {4, -1}, {5, 2}, {6, 3}});
    // ---- End of battle tuning ----------------------------------------------------------
}

}  // namespace content

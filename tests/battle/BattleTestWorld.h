#pragma once

#include "../content/ContentTestWorld.h"

#include "content/Content.h"
#include "content/battle/BattleContent.h"
#include "content/battle/FlatBattleScene.h"
#include "content/maps/MapAssets.h"

#include "battle/buildings/Building.h"
#include "battle/match/GameManager.h"
#include "battle/units/Attackable.h"
#include "battle/units/BotController.h"
#include "battle/units/CaptainController.h"
#include "battle/units/ColorData.h"
#include "battle/units/PlayerController.h"
#include "battle/units/ProcAbility.h"
#include "battle/units/SoldierController.h"
#include "characters/inputs/CrowdInputs.h"
#include "core/GameData.h"
#include "feedback/Feedback.h"
#include "feedback/FeedbackObject.h"
#include "core/TavikBool.h"
#include "core/TavikGameState.h"
#include "core/TavikInt.h"
#include "util/ObjectPooler.h"
#include "util/StartupHooks.h"
#include "util/TavikExtensions.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace battletest {

inline void ResetBattleStatics() {
    game::Feedback::ResetForTests();
    game::Attackable::ResetForTests();
    game::CaptainController::ResetForTests();
    game::CrowdInputs::ResetForTests();
}

// A headless engine with the authored content (game data, battle templates and layers) and a
// scene holding the game manager and the object pool; the first frame starts the match. Units
// are made from the templates and take their team before their first frame, as towers and the
// level builder give it to them.
class BattleWorld {
public:
    explicit BattleWorld(bool withManager = true) {
        content::testing::ResetFrameworkStatics();
        ResetBattleStatics();
        engine::Random::InitState(12345);
        game::RegisterStartupHooks();
        content::Register();
        data = game::GameData::Instance();
        // The battle tests see each named feedback play through its "not found" log line, so the
        // authored feedback assets are left out here (tests/content/feedback plays them).
        data->feedbacks.clear();
        engine::SceneManager::RegisterScene("Battle/Test", [withManager](engine::Scene) {
            if (withManager) engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
            content::BuildBattleGround();
        });
        engine::SceneManager::LoadScene("Battle/Test");
        engine.StepFrame();
    }
    ~BattleWorld() { ResetBattleStatics(); }
    BattleWorld(const BattleWorld&) = delete;
    BattleWorld& operator=(const BattleWorld&) = delete;

    game::GameManager* manager() const { return dynamic_cast<game::GameManager*>(game::BaseGameManager::Instance()); }

    template <class Controller = game::BotController>
    Controller* Captain(int team, engine::Vector3 position) {
        const std::string& name = team == 0 ? content::PlayerCaptainTemplateName : content::BotCaptainTemplateName;
        auto* object = engine::Instantiate(engine::AssetRegistry::GetTemplate(name), position, engine::Quaternion::identity());
        object->GetComponent<game::Attackable>()->team = team;
        return object->GetComponent<Controller>();
    }
    game::PlayerController* Player(engine::Vector3 position = {}) { return Captain<game::PlayerController>(0, position); }

    // A soldier of the captain's team taken from the pool, already following it.
    game::SoldierController* Soldier(game::CaptainController* captain, engine::Vector3 position) {
        auto* object = game::ObjectPooler::Instantiate(engine::AssetRegistry::GetTemplate(content::SoldierTemplateName),
                                                       position, engine::Quaternion::identity(), nullptr);
        auto* soldier = object->GetComponent<game::SoldierController>();
        soldier->SetTeam(captain ? captain->team() : -1);
        if (captain) soldier->SetCaptain(captain);
        return soldier;
    }
    game::SoldierController* LooseSoldier(int team, engine::Vector3 position) {
        game::SoldierController* soldier = Soldier(nullptr, position);
        soldier->SetTeam(team);
        return soldier;
    }

    game::Building* Tower(engine::Vector3 position, int team, float health) {
        auto* object = engine::Instantiate(engine::AssetRegistry::GetTemplate(content::TowerTemplateName), position,
                                           engine::Quaternion::identity());
        object->GetComponent<game::Attackable>()->team = team;
        auto* tower = object->GetComponent<game::Building>();
        tower->set_Health(health);
        return tower;
    }

    // Gathers the captain's soldiers into its pack at once, as its next physics step would.
    void Pack(game::CaptainController* captain) {
        for (const auto& s : captain->soldiers)
            if (s && std::find(captain->soldiersPack.begin(), captain->soldiersPack.end(), s) == captain->soldiersPack.end())
                captain->soldiersPack.push_back(s);
    }

    // A slab of map ground (top at height 0) and, once the towers placed so far have woken, the
    // level's navigation mesh over it, baked as a level bakes it.
    engine::NavMeshSurface* LevelGround(engine::Vector3 centre, engine::Vector3 size) {
        engine::GameObject* land = engine::GameObject::Create("Land");
        land->set_layer(content::kMapGroundLayer);
        land->transform()->set_position(centre + engine::Vector3(0, -0.5f, 0));
        land->AddComponent<engine::BoxCollider>()->size = {size.x, 1, size.z};
        engine.StepFrame();
        auto* surface = engine::GameObject::Create("NavMesh")->AddComponent<engine::NavMeshSurface>();
        surface->layerMask = engine::LayerMask(content::NavigationLayerMask());
        surface->voxelSize = 0.25f;
        surface->BuildNavMesh();
        return surface;
    }

    int Counter(const engine::Ref<game::TavikInt>& counter) const { return counter ? counter->value() : 0; }

    // Takes the authored feedback of that name out of play, so each play of it logs
    // "Feedback <name> not found." and a test can count the plays.
    void CountPlaysOf(std::initializer_list<std::string> names) {
        for (const std::string& name : names)
            for (const auto& asset : data->feedbacks)
                if (asset && asset->name == name) asset->name = name + " (counted)";
        game::Feedback::BuildDictionary();
    }

    engine::testing::TestEngine engine;
    game::GameData* data = nullptr;
};

}  // namespace battletest

namespace battletest {

// How many log lines contain `text`.
inline int LogCount(engine::testing::TestEngine& engine, const std::string& text) {
    int count = 0;
    for (const engine::LogEntry& entry : engine.log().Entries()) count += entry.message.find(text) != std::string::npos;
    return count;
}

}  // namespace battletest

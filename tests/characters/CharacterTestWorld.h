/*
 * Provides the shared world for the character and camera tests: it fills the game data with the
 * events, touch values and walkable mask, then publishes it as the global instance. A character is
 * built in a fixed order: BeginCharacter makes the inactive root, AddState hangs states under it,
 * and Finish lists them and switches the root on. Other helpers lay ground and read the active
 * states, and a recording manager stands in where level outcomes matter.
 */
#pragma once

#include "../util/UtilTestWorld.h"

#include "battle/units/CharacterController.h"
#include "battle/units/PlayerController.h"
#include "characters/BaseCharacterState.h"
#include "characters/inputs/CrowdInputs.h"
#include "core/BaseGameManager.h"
#include "core/GameData.h"
#include "core/TavikBool.h"
#include "core/TavikEvent.h"
#include "core/TavikLayerMask.h"
#include "core/TavikVector2.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace chartest {

// Only this layer's bit goes into the walkable mask, 1 << 8 = 256, so colliders on the character
// layer do not count as ground.
inline constexpr int kGroundLayer = 8;
inline constexpr int kCharacterLayer = 9;

// Records the level outcomes the characters report, without the real game flow.
class RecordingGameManager : public game::BaseGameManager {
public:
    void OnCreate() override {}
    void OnFirstFrame() override {}
    void OnFrame() override {}
    void OnDestroyed() override {}
    // Each call leaves one entry with its flag spelled out, "fail:end" or "fail:keep", so a test
    // can compare outcome, flag and order in one list.
    void LevelFail(bool endLevel) override { calls.push_back(std::string("fail:") + (endLevel ? "end" : "keep")); }
    void LevelComplete(bool endLevel) override {
        calls.push_back(std::string("complete:") + (endLevel ? "end" : "keep"));
    }
    std::vector<std::string> calls;
};

// A headless engine, a game data with the events, touch values and walkable mask the character
// layer reads, and helpers that build characters the way content does: inactive while built,
// states listed by hand, then switched on.
class CharacterWorld : public utiltest::UtilWorld {
public:
    CharacterWorld() {
        // CrowdInputs keeps state outside this world, so it is reset here and again in the
        // destructor; otherwise one test's crowd could leak into the next.
        game::CrowdInputs::ResetForTests();
        gameData->onLevelStart = Event("onLevelStart");
        gameData->onLevelEnd = Event("onLevelEnd");
        gameData->onLevelComplete = Event("onLevelComplete");
        gameData->onLevelLoaded = Event("onLevelLoaded");
        gameData->onMainMenu = Event("onMainMenu");
        gameData->touchDown = engine::AssetRegistry::Create<game::TavikBool>("touchDown");
        gameData->touchJoystickDirection = engine::AssetRegistry::Create<game::TavikVector2>("touchJoystickDirection");
        gameData->touchDeltaPosition = engine::AssetRegistry::Create<game::TavikVector2>("touchDeltaPosition");
        gameData->walkableLayerMask = engine::AssetRegistry::Create<game::TavikLayerMask>("walkableLayerMask");
        gameData->walkableLayerMask->set_value(engine::LayerMask(1 << kGroundLayer));
        // Set after the fields are filled, so code that goes through the global instance finds the
        // events and touch values already there.
        game::BaseGameData::SetInstance(gameData);
    }
    ~CharacterWorld() { game::CrowdInputs::ResetForTests(); }

    game::TavikEvent* Event(const std::string& name) {
        return engine::AssetRegistry::Create<game::TavikEvent>(name);
    }

    // An inactive character root; call Finish once its parts are added.
    template <class Controller = game::CharacterController>
    Controller* BeginCharacter(const std::string& name, engine::Vector3 position = {}, bool withBody = true) {
        auto* root = engine::GameObject::Create(name);
        root->SetActive(false);
        root->set_layer(kCharacterLayer);
        root->transform()->set_position(position);
        if (withBody) {
            root->AddComponent<engine::Rigidbody>();
            auto* capsule = root->AddComponent<engine::CapsuleCollider>();
            // The capsule's centre is one unit above the root, so the given position is a point
            // low on the body and not its middle.
            capsule->center = {0, 1, 0};
        }
        // AddState looks this child up by its name, so the name must match there and states can
        // only be added after BeginCharacter.
        auto* states = engine::GameObject::Create("States");
        states->transform()->SetParent(root->transform(), false);
        return root->AddComponent<Controller>();
    }

    static game::BaseCharacterState* AddState(game::BaseCharacterController* controller, const std::string& name,
                                              const std::string& layer = "Default", bool byDefault = false) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetParent(controller->transform()->Find("States"), false);
        auto* state = object->AddComponent<game::BaseCharacterState>();
        state->layerName = layer;
        state->isActiveByDefault = byDefault;
        return state;
    }

    // Lists the states as the authoring tools would (ordered by layer name) and switches on.
    static void Finish(game::BaseCharacterController* controller) {
        std::vector<engine::Ref<game::BaseCharacterState>> states;
        // The root is still inactive at this point, so the search has to include inactive objects,
        // which is what the true asks for.
        for (auto* s : controller->gameObject()->GetComponentsInChildren<game::BaseCharacterState>(true))
            states.emplace_back(s);
        // The sort is stable, so states of the same layer keep the order in which they were found:
        // layers Upper, Default, Default become Default, Default, Upper, with the two Default
        // states unswapped.
        std::stable_sort(states.begin(), states.end(),
                         [](const auto& a, const auto& b) { return a->layerName < b->layerName; });
        // The list must be in place before the root is switched on, because the controller starts
        // working with its states from then on.
        controller->states = states;
        controller->gameObject()->SetActive(true);
    }

    // The box is centred on the given point, so its top lies half its height above: centre y -0.5
    // with height 1 puts the surface at 0. Another layer gives a floor outside the walkable mask.
    static engine::GameObject* Ground(engine::Vector3 centre, engine::Vector3 size, int layer = kGroundLayer) {
        auto* ground = engine::GameObject::Create("Ground");
        ground->set_layer(layer);
        ground->transform()->set_position(centre);
        ground->AddComponent<engine::BoxCollider>()->size = size;
        return ground;
    }

    // Copies the active states into a vector, so a test can compare them with a plain list and
    // keep the result while the controller goes on changing.
    static std::vector<std::string> Active(game::BaseCharacterController* controller) {
        return {controller->activeStates.begin(), controller->activeStates.end()};
    }
};

}  // namespace chartest

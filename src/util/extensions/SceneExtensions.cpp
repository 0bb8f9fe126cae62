/*
 * Moves objects between loaded scenes and places run-time objects at the root of a scene. The
 * overloads narrow down to one engine call: a scene reference is resolved by path, the level scene
 * comes from the shared game data, and both end in the MoveToScene that takes a scene.
 * SetGlobalParent also keeps the shared "Level" object in the game data's globalParents map.
 */
#include "util/extensions/SceneExtensions.h"

#include "core/BaseGameData.h"
#include "core/SceneReference.h"
#include "core/TavikSceneReference.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace game::TavikExtensions {

void MoveToScene(engine::GameObject* sceneObject, engine::Scene scene) {
    if (sceneObject) engine::SceneManager::MoveGameObjectToScene(sceneObject, scene);
}

void MoveToScene(engine::GameObject* sceneObject, const SceneReference& sceneReference) {
    if (sceneReference.ScenePath().empty()) return;
    const engine::Scene scene = engine::SceneManager::GetSceneByPath(sceneReference.ScenePath());
    // A scene that is known but not loaded cannot receive objects, so the object stays where it is
    // and the error is logged.
    if (!scene.IsValid() || !scene.isLoaded()) {
        engine::Log::Error(sceneReference.SceneName() + " scene is not valid or is not loaded!");
        return;
    }
    MoveToScene(sceneObject, scene);
}

void MoveToLevelScene(engine::GameObject* sceneObject) {
    BaseGameData* gameData = BaseGameData::Instance();
    if (!gameData || !gameData->levelCurrentScene) return;
    MoveToScene(sceneObject, gameData->levelCurrentScene->value());
}

void SetGlobalParent(engine::Transform* transform, std::string_view /*parentName*/, bool spawnInLevelScene) {
    if (!transform) return;
    // Detaches first, keeping the world pose, so the object ends as a root even when the steps
    // below return early.
    transform->SetParent(nullptr, true);
    BaseGameData* gameData = BaseGameData::Instance();
    if (!gameData) return;
    // A reference into the map: a missing key adds an empty entry, and the assignment below fills
    // it for later calls.
    engine::Ref<engine::Transform>& level = gameData->globalParents["Level"];
    if (!level) {
        engine::GameObject* levelObject = engine::GameObject::Create("Level");
        // Done before anything is parented to it, since a child joins its parent's scene. Without
        // a current level scene the new object stays in the scene it was created in.
        MoveToLevelScene(levelObject);
        level = levelObject->transform();
    }
    if (!spawnInLevelScene) return;
    // Through the "Level" object into the level scene, then out again as one of its roots.
    transform->SetParent(level.Get(), true);
    transform->SetParent(nullptr, true);
}

}  // namespace game::TavikExtensions

#pragma once

#include "engine/core/Scene.h"

#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class SceneReference;
}

// Scene placement of the extension library.
namespace game::TavikExtensions {

void MoveToScene(engine::GameObject* sceneObject, engine::Scene scene);
// Nothing for an empty path; an error naming the scene when it is not loaded.
void MoveToScene(engine::GameObject* sceneObject, const SceneReference& sceneReference);
// Into the scene of the game data's `levelCurrentScene`.
void MoveToLevelScene(engine::GameObject* sceneObject);

// Files a run-time object: it ends a root object of the current level scene (with
// `spawnInLevelScene`), or of the scene it was in; the shared "Level" object is created in the
// level scene when missing. `parentName` is not used in the player.
void SetGlobalParent(engine::Transform* transform, std::string_view parentName, bool spawnInLevelScene = false);

}  // namespace game::TavikExtensions

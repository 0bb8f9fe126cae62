#include "content/Content.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace content {

const std::string& BootScenePath() {
    static const std::string path = "Splash";
    return path;
}

void Register() {
    engine::SceneManager::RegisterScene(BootScenePath(), [](engine::Scene) { engine::GameObject::Create("Splash"); });
}

}  // namespace content

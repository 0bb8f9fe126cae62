#include "content/Levels.h"

#include "content/Content.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Vector3.h"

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

void BuildPlaceholder(const std::string& rootName) {
    engine::GameObject* root = engine::GameObject::Create(rootName);
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetParent(root->transform(), false);
    ground->transform()->set_localScale(engine::Vector3(20, 1, 20));
}

}  // namespace

const std::vector<std::string>& LevelPaths::Onboarding() {
    static const std::vector<std::string> paths = {"Levels/Onboarding/Onboarding 1", "Levels/Onboarding/Onboarding 2"};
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

void RegisterLevelScenes() {
    for (const auto* list : {&LevelPaths::Onboarding(), &LevelPaths::Looping(), &LevelPaths::Environments()}) {
        for (const std::string& path : *list) {
            const std::string root = NameOf(path);
            engine::SceneManager::RegisterScene(path, [root](engine::Scene) { BuildPlaceholder(root); });
        }
    }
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

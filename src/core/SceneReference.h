#pragma once

#include <functional>
#include <string>
#include <utility>

namespace game {

// A scene handle; its identity is the path.
class SceneReference {
public:
    SceneReference() = default;
    // A reference built from a path alone has an empty name.
    explicit SceneReference(std::string scenePath) : _scenePath(std::move(scenePath)) {}
    // Authored references carry both.
    SceneReference(std::string scenePath, std::string sceneName)
        : _scenePath(std::move(scenePath)), _sceneName(std::move(sceneName)) {}

    const std::string& ScenePath() const { return _scenePath; }
    const std::string& SceneName() const { return _sceneName; }
    const std::string& ToString() const { return _scenePath; }

    bool operator==(const SceneReference& other) const { return _scenePath == other._scenePath; }

private:
    std::string _scenePath;
    std::string _sceneName;
};

}  // namespace game

template <>
struct std::hash<game::SceneReference> {
    size_t operator()(const game::SceneReference& reference) const noexcept {
        return std::hash<std::string>()(reference.ScenePath());
    }
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A value handle to a loaded (or loading) scene.
// A handle to an unloaded scene stays comparable but is no longer valid.
class Scene {
public:
    Scene() = default;
    explicit Scene(uint32_t id) : _id(id) {}

    uint32_t handle() const { return _id; }
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    std::string path() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& other) const { return _id == other._id; }

private:
    uint32_t _id = 0;
};

}  // namespace engine

#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimationClip;
class AnimatorOverrideController;
class Mesh;
}  // namespace engine

namespace game {

// Pre-baked meshes per clip name, frame 0 first, with per-clip playback settings. Baking is
// done by the authoring tools; the player only reads `framerate`, `clipsInfo` and `animations`.
class MeshAnimations : public engine::Asset {
public:
    // Playback settings of one baked clip; the name is the clip's.
    struct ClipInfo {
        std::string name;
        std::shared_ptr<engine::AnimationClip> clip;
        float speed = 1;
        bool isLooping = true;

        ClipInfo() = default;
        ClipInfo(std::shared_ptr<engine::AnimationClip> sourceClip, float clipSpeed, bool looping);
    };

    MeshAnimations() : engine::Asset("MeshAnimations") {}
    explicit MeshAnimations(std::string assetName) : engine::Asset(std::move(assetName)) {}

    // Where the authoring menu creates the asset.
    static constexpr const char* MenuPath = "Morvane/MeshAnimations";

    engine::Ref<engine::GameObject> mesh;
    int framerate = 60;
    bool overwrite = false;
    bool duplicate = false;
    std::vector<ClipInfo> clipsInfo;
    std::map<std::string, std::vector<std::shared_ptr<engine::Mesh>>> animations;
    std::shared_ptr<engine::AnimatorOverrideController> animatorOverrideController;
    bool doOverridePath = false;
    std::string overridePath;

    // Authoring tools only: the bake folder, and whether `mesh` carries a skinned mesh renderer
    // among its children.
    std::string GetBakeFolder() const;
    bool HasSkinnedMesh() const;
};

}  // namespace game

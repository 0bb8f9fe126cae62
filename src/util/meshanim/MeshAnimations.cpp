/*
 * Fills a clip's playback settings and tells the authoring tools where to bake and whether the
 * source object has a skinned mesh.
 */
#include "util/meshanim/MeshAnimations.h"

#include "engine/anim/AnimationClip.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game {

// The name member is declared before clip, so it is read from sourceClip before the pointer is
// moved away; a null clip gives an empty name.
MeshAnimations::ClipInfo::ClipInfo(std::shared_ptr<engine::AnimationClip> sourceClip, float clipSpeed, bool looping)
    : name(sourceClip ? sourceClip->name : std::string()),
      clip(std::move(sourceClip)),
      speed(clipSpeed),
      isLooping(looping) {}

std::string MeshAnimations::GetBakeFolder() const {
    // An override needs both the flag and a non-empty path.
    if (doOverridePath && !overridePath.empty()) return overridePath;
    return "Assets/Content/Animations/MeshAnimations/" + name + "/";
}

bool MeshAnimations::HasSkinnedMesh() const {
    return mesh && mesh->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) != nullptr;
}

}  // namespace game

#pragma once

#include "util/meshanim/MeshAnimations.h"

#include "core/TavikBehavior.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

namespace game {

// Plays a baked clip by swapping the object's mesh each frame (needs a mesh filter and a mesh
// renderer, added when missing). A looping clip plays until another is played; a non-looping
// one plays once, stays on its last frame, then starts its next clip and runs its callback.
class MeshAnimator : public TavikBehavior {
public:
    using Callback = std::function<void()>;

    MeshAnimator() = default;
    MeshAnimator(const MeshAnimator& other);

    engine::Ref<MeshAnimations> meshAnimations;
    // Played before the first frame when not empty.
    std::string startupAnimation;
    float speed = 1;
    // Freezes the clip while the time scale is below 1.
    bool stopDuringSlowmotion = false;

    // No mesh changes until the next frame step. `nextTime` is where the next clip starts.
    // The callback runs when this clip ends, after its next clip (if any) has started.
    virtual void Play(const std::string& animationName, float time, const std::string& nextAnimationName,
                      float nextTime, Callback callback);
    virtual void Play(const std::string& animationName, float time, const std::string& nextAnimationName,
                      float nextTime);
    virtual void Play(const std::string& animationName);
    virtual void Play(const std::string& animationName, const std::string& nextAnimationName);
    virtual void Play(const std::string& animationName, Callback callback);

    int currentIndex() const { return _index; }
    float currentTime() const { return _time; }
    const MeshAnimations::ClipInfo* currentClipInfo() const { return _clipInfo ? &*_clipInfo : nullptr; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void EndClip();

    engine::Ref<engine::MeshFilter> _meshFilter;
    float _time = 0;
    int _index = 0;
    std::optional<MeshAnimations::ClipInfo> _clipInfo;
    std::vector<std::shared_ptr<engine::Mesh>> _meshes;
    std::string _nextAnimationName;
    float _nextTime = 0;
    Callback _callback;
};

}  // namespace game

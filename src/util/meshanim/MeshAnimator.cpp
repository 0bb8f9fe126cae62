/*
 * Converts elapsed time into an index into a list of baked meshes and gives that mesh to the mesh
 * filter. Play only loads state: the meshes, a copy of the clip's settings, the start time and
 * what follows. OnFrame advances the time and picks the frame, and when a non-looping clip reaches
 * its last frame it calls EndClip, which may re-enter Play. The mesh filter is cached in
 * OnFirstFrame, so no mesh is shown before that.
 */
#include "util/meshanim/MeshAnimator.h"

#include "util/extensions/TextExtensions.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace game {

// Only the settings are copied. The clip in progress, the pending callback and the cached filter
// stay behind, so the copy starts idle and looks up its own filter.
MeshAnimator::MeshAnimator(const MeshAnimator& other)
    : TavikBehavior(other),
      meshAnimations(other.meshAnimations),
      startupAnimation(other.startupAnimation),
      speed(other.speed),
      stopDuringSlowmotion(other.stopDuringSlowmotion) {}

void MeshAnimator::OnCreate() {
    if (!GetComponent<engine::MeshFilter>()) gameObject()->AddComponent<engine::MeshFilter>();
    if (!GetComponent<engine::MeshRenderer>()) gameObject()->AddComponent<engine::MeshRenderer>();
}

void MeshAnimator::OnFirstFrame() {
    _meshFilter = GetComponent<engine::MeshFilter>();
    if (!TavikExtensions::IsNullOrEmpty(startupAnimation)) Play(startupAnimation);
}

void MeshAnimator::Play(const std::string& animationName, float time, const std::string& nextAnimationName,
                        float nextTime, Callback callback) {
    if (!meshAnimations) {
        engine::Log::Warning("No MeshAnimations object!", this);
        return;
    }
    // Both failures return before any state changes, so a clip already playing carries on.
    const auto entry = meshAnimations->animations.find(animationName);
    if (entry == meshAnimations->animations.end()) {
        engine::Log::Warning("No " + animationName + " animation found!", this);
        return;
    }
    _meshes = entry->second;
    _clipInfo.reset();
    for (const auto& info : meshAnimations->clipsInfo) {
        // The match is on the clip's own name, not on info.name; entries without a clip are passed
        // over and the first match wins.
        if (info.clip && info.clip->name == animationName) {
            _clipInfo = info;
            break;
        }
    }
    // The meshes are already replaced here, so the previous clip stops too: OnFrame returns early
    // without settings, and neither the next clip nor the callback follows.
    if (!_clipInfo) engine::Log::Warning("No " + animationName + " clip info found: the animation cannot play!", this);
    _nextAnimationName = nextAnimationName;
    _nextTime = nextTime;
    _callback = std::move(callback);
    _time = time;
    // Leaving the old index would make OnFrame treat a replayed non-looping clip as already
    // finished.
    _index = 0;
}

void MeshAnimator::Play(const std::string& animationName, float time, const std::string& nextAnimationName,
                        float nextTime) {
    Play(animationName, time, nextAnimationName, nextTime, nullptr);
}

void MeshAnimator::Play(const std::string& animationName) {
    Play(animationName, 0, std::string(), 0, nullptr);
}

void MeshAnimator::Play(const std::string& animationName, const std::string& nextAnimationName) {
    Play(animationName, 0, nextAnimationName, 0, nullptr);
}

void MeshAnimator::Play(const std::string& animationName, Callback callback) {
    Play(animationName, 0, std::string(), 0, std::move(callback));
}

void MeshAnimator::OnFrame() {
    if (_meshes.empty() || !_clipInfo || !meshAnimations) return;
    const int count = static_cast<int>(_meshes.size());
    const int last = count - 1;
    // A finished clip stops here, which keeps EndClip from running again on later frames.
    if (!_clipInfo->isLooping && _index == last) return;
    if (stopDuringSlowmotion && engine::Time::timeScale() < 1) return;

    _time += engine::Time::deltaTime() * speed * _clipInfo->speed;

    // Without a frame rate every time is frame 0; a non-finite value (overflowed time) too.
    const int framerate = meshAnimations->framerate;
    // Example: 0.05 seconds at 60 frames per second is frame 3.
    float frame = framerate > 0 ? _time / (1.0f / static_cast<float>(framerate)) : 0.0f;
    if (!std::isfinite(frame)) frame = 0;
    // Halves go to the even neighbour; the range is bounded before the conversion to int.
    const float rounded = std::nearbyint(frame);

    bool ended = false;
    if (_clipInfo->isLooping) {
        // A true modulo, so a clip played backwards wraps to its end.
        float wrapped = std::fmod(rounded, static_cast<float>(count));
        // Example: with 10 meshes, frame -1 leaves a remainder of -1 and becomes index 9.
        if (wrapped < 0) wrapped += static_cast<float>(count);
        _index = std::min(static_cast<int>(wrapped), last);
    } else if (rounded >= static_cast<float>(last)) {
        _index = last;
        ended = true;
    } else {
        // Negative times hold frame 0, so a negative start time delays a clip that plays forwards.
        _index = rounded < 0 ? 0 : static_cast<int>(rounded);
    }

    // The end may start the next clip; its frame 0 is shown below.
    if (ended) {
        // The callback may destroy this object, so the reference is tested before any member is
        // read again. The mesh list is tested as well, since a Play made meanwhile may have loaded
        // an empty one.
        const engine::Ref<MeshAnimator> self(this);
        EndClip();
        if (!self || _meshes.empty()) return;
    }
    if (auto* filter = _meshFilter.Get()) filter->set_mesh(_meshes[static_cast<size_t>(_index)]);
}

void MeshAnimator::EndClip() {
    // Taken out first: the callback may play another clip with its own next clip and callback.
    const std::string next = std::move(_nextAnimationName);
    const float nextTime = _nextTime;
    Callback callback = std::move(_callback);
    _nextAnimationName.clear();
    _callback = nullptr;
    if (!TavikExtensions::IsNullOrEmpty(next)) Play(next, nextTime, std::string(), 0, nullptr);
    // Run last, so a Play made by the callback replaces the next clip started just above.
    if (callback) callback();
}

}  // namespace game

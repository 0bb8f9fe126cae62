/*
 * Reasserts one mesh on the object's mesh filter in the late frame step, choosing between the
 * shared and own mesh by the animator's current clip; both components are looked up once, on the
 * first frame.
 */
#include "util/meshanim/MeshFilterSetter.h"

#include "util/extensions/AnimatorExtensions.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace game {

void MeshFilterSetter::OnFirstFrame() {
    _meshFilter = GetComponent<engine::MeshFilter>();
    _animator = GetComponent<engine::Animator>();
}

void MeshFilterSetter::OnLateFrame() {
    engine::MeshFilter* filter = _meshFilter.Get();
    if (!filter) return;
    engine::Animator* animator = _animator.Get();
    // Without an animator the info is a default one with no clip, which leads to the else branch
    // below.
    const engine::AnimatorClipInfo info =
        animator ? TavikExtensions::GetCurrentClipInfo(animator, 0) : engine::AnimatorClipInfo{};
    if (info.clip && !info.clip->events().empty()) {
        if (filter->sharedMesh() != mesh) filter->set_sharedMesh(mesh);
    } else {
        filter->set_mesh(mesh);
    }
}

}  // namespace game

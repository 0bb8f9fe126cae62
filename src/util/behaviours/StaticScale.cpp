/*
 * Rewrites the local scale each late frame to cancel the parent's local scale; scales further up
 * the hierarchy are not considered.
 */
#include "util/behaviours/StaticScale.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace game {

void StaticScale::OnCreate() {
    _scale = transform()->localScale();
}

void StaticScale::OnLateFrame() {
    if (!executeInEditMode && !engine::Application::isPlaying()) return;
    engine::Vector3 wanted = overrideScale ? scale : _scale;
    if (const engine::Transform* parent = transform()->parent()) {
        const engine::Vector3 parentScale = parent->localScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A wanted 1 under a parent scale of 2 gives 0.5. Returning on any bad axis happens
            // before the write, so no axis is half applied.
            const float quotient = wanted[axis] / parentScale[axis];
            if (!std::isfinite(quotient)) return;
            wanted[axis] = quotient;
        }
    }
    transform()->set_localScale(wanted);
}

}  // namespace game

/*
 * Captures a world rotation at creation and writes it back each late frame, undoing turns made by
 * parents or earlier updates. Outside play mode it acts only with executeInEditMode.
 */
#include "util/behaviours/StaticRotation.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void StaticRotation::OnCreate() {
    if (const engine::Camera* camera = engine::Camera::main()) transform()->set_forward(camera->transform()->forward());
    // Read after the turn above, so the held angles include it.
    _rotation = transform()->eulerAngles();
}

void StaticRotation::OnLateFrame() {
    if (!executeInEditMode && !engine::Application::isPlaying()) return;
    transform()->set_eulerAngles(overrideRotation ? rotation : _rotation);
}

}  // namespace game

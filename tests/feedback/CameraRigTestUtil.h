#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <string>

namespace feedbacktest {

// A camera rig root -> "Spring" -> "Shake" -> "Camera", built inactive so that components can be
// added before it wakes.
inline engine::GameObject* CameraRig(const std::string& name, float fov = 60) {
    auto* root = engine::GameObject::Create(name);
    root->SetActive(false);
    auto* spring = engine::GameObject::Create("Spring");
    spring->transform()->SetParent(root->transform(), false);
    auto* shake = engine::GameObject::Create("Shake");
    shake->transform()->SetParent(spring->transform(), false);
    auto* lens = engine::GameObject::Create("Camera");
    lens->transform()->SetParent(shake->transform(), false);
    lens->AddComponent<engine::Camera>()->fieldOfView = fov;
    return root;
}

}  // namespace feedbacktest

#include "ui/FaceCamera.h"

#include "engine/core/Application.h"

#include <algorithm>

namespace game {

std::vector<engine::Ref<FaceCamera>> FaceCamera::FaceCameraComponents;

void FaceCamera::OnEnabled() {
    if (!engine::Application::isPlaying()) return;
    if (!_transform) _transform = engine::Ref<engine::Transform>(transform());
    FaceCameraComponents.push_back(engine::Ref<FaceCamera>(this));
}

void FaceCamera::OnDisabled() {
    auto it = std::find(FaceCameraComponents.begin(), FaceCameraComponents.end(), engine::Ref<FaceCamera>(this));
    if (it != FaceCameraComponents.end()) FaceCameraComponents.erase(it);
}

}  // namespace game

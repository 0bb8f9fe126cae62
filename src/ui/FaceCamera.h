#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace game {

// A billboard; while the game runs the camera manager turns every enabled one.
class FaceCamera : public TavikBehavior {
public:
    FaceCamera() = default;
    FaceCamera(const FaceCamera& other) : TavikBehavior(other), alignForward(other.alignForward), inverse(other.inverse) {}

    // The enabled instances, while the game runs.
    static std::vector<engine::Ref<FaceCamera>> FaceCameraComponents;

    bool alignForward = false;
    bool inverse = true;
    engine::Transform* cachedTransform() const { return _transform.Get(); }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Ref<engine::Transform> _transform;
};

}  // namespace game

#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace game {

class BaseCameraManager;
class BaseVirtualCamera;

// Base of the camera behaviours: each frame a kind moves one part of its virtual camera. They
// run only while their virtual camera's object is on, and reset when it is switched on again.
class BaseCameraComponent : public TavikBehavior {
public:
    BaseCameraComponent() = default;
    BaseCameraComponent(const BaseCameraComponent& other) = default;
    ~BaseCameraComponent() override = default;

    bool resetOnEnable = true;
    bool resetOnMainMenu = true;
    bool componentEnabled = true;

    engine::GameObject* Target() const;
    engine::Transform* Spring() const;
    engine::Transform* Shake() const;
    BaseVirtualCamera* virtualCamera() const;

    void OnCreate() override;
    void OnEnabled() override;
    virtual void OnMainMenu();
    virtual void ResetComponent() {}
    void OnFrame() override {}
    // componentEnabled, and a target unless the virtual camera needs none.
    virtual bool CanExecute();
    virtual engine::Vector3 GetTargetPosition();
    virtual engine::Quaternion GetTargetRotation();

protected:
    // The root: the virtual camera's transform.
    engine::Transform* Root() const { return transform(); }

    engine::Ref<engine::Camera> _camera;
    engine::Ref<BaseCameraManager> _cameraManager;
    engine::Ref<BaseVirtualCamera> _virtualCamera;
};

}  // namespace game

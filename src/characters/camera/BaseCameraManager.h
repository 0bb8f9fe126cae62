#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Camera;
}

namespace game {

class BaseVirtualCamera;

// Owns the real camera rig (root -> spring -> shake -> camera), keeps the virtual cameras by
// name and carries the rig to the active one: a tweened blend on a switch, then a short
// smoothing after all frame work.
class BaseCameraManager : public TavikBehavior, public engine::InstanceList<BaseCameraManager> {
public:
    // The real rig at the last switch; a blend starts from it.
    struct CameraData {
        engine::Vector3 position;
        engine::Quaternion rotation = engine::Quaternion::identity();
        engine::Vector3 springLocalPosition;
        engine::Quaternion cameraLocalRotation = engine::Quaternion::identity();
        float fieldOfView = 0;
        float orthographicSize = 0;
    };
    struct VirtualCamera {
        engine::Ref<BaseVirtualCamera> camera;
        void Activate();
    };

    static constexpr const char* BlendTweenId = "CameraBlend";

    BaseCameraManager() = default;
    BaseCameraManager(const BaseCameraManager& other) = default;
    ~BaseCameraManager() override = default;

    int ExecutionOrder() const override { return -20; }

    // Raised with the newly active virtual camera when a blend toward it starts; an instant switch
    // raises nothing.
    engine::Event<BaseVirtualCamera*> OnCameraChange;
    // While set, switches are refused unless the caller ignores director mode.
    bool directorMode = false;
    engine::Ref<BaseVirtualCamera> activeVirtualCamera;
    std::vector<VirtualCamera> virtualCameras;
    std::map<std::string, engine::Ref<BaseVirtualCamera>> virtualCamerasTable;

    // The lazily found parts of the real rig.
    engine::Camera* Camera();
    engine::Transform* Spring();
    engine::Transform* Shake();
    bool isBlending() const { return _isBlending; }

    void OnCreate() override;
    void OnFrame() override {}
    void OnLateFrame() override;
    virtual void UpdateFaceCamera();
    // The camera of exactly that name, else the one named name + " Virtual Camera".
    virtual BaseVirtualCamera* GetVirtualCamera(const std::string& cameraName);
    virtual void AddVirtualCamera(BaseVirtualCamera* camera);
    virtual void RemoveVirtualCamera(BaseVirtualCamera* camera);
    virtual void SetActiveCamera(const std::string& cameraName, bool instant = false, bool ignoreDirectorMode = false);
    virtual void SetActiveCamera(BaseVirtualCamera* camera, bool instant = false, bool ignoreDirectorMode = false);
    virtual void RemoveActiveCamera();
    virtual void OnBlend(float blendValue);
    virtual void OnBlendEnded();
    virtual void OnBeginListElementGUI(int index);
    virtual void OnEndListElementGUI(int index);

protected:
    // A rig without spring or camera cannot follow: the switch is refused with a log line.
    bool HasCompleteRig();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _spring;
    engine::Ref<engine::Transform> _shake;
    bool _isBlending = false;
    CameraData _initialData;
    engine::Vector3 _positionVelocity;
    engine::Vector3 _rotationVelocity;
    engine::Vector3 _springVelocity;
    engine::Vector3 _cameraVelocity;
    float _fovVelocity = 0;
    float _smoothTime = 0.005f;
    engine::Color _defaultGUIColor;
};

}  // namespace game

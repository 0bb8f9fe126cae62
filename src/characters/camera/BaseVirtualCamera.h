/*
 * Holds the settings and cached references of a virtual camera, plus the template lookup of its
 * attached components. The settings say how the target is found, how a blend runs and which parts
 * of the real rig are copied at creation or at activation. The activation, target and copy steps
 * are virtual, so subclasses can replace them one by one.
 */
#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
}

namespace game {

class BaseCameraComponent;
class BaseCameraManager;
class TavikSceneObject;

// An authored camera pose with the real rig's hierarchy (root -> spring -> shake -> camera) and
// a disabled camera whose lens is read, never rendered. Its object name is its registry name;
// only the active one's object is on, so only its behaviours run.
class BaseVirtualCamera : public TavikBehavior {
public:
    // Player and Winner are read from the game data until a target is set, TavikVar follows its
    // variable, and Custom is taken once at creation. Manual and None leave the target to callers
    // of SetTarget.
    enum class TargetType : int { Player = 0, Winner = 1, TavikVar = 2, Custom = 3, Manual = 4, None = 5 };

    BaseVirtualCamera() = default;
    BaseVirtualCamera(const BaseVirtualCamera& other) = default;
    ~BaseVirtualCamera() override = default;

    int ExecutionOrder() const override { return -19; }

    TargetType targetType = TargetType::Player;
    engine::Ref<TavikSceneObject> tavikVarTarget;
    engine::Ref<engine::GameObject> customTarget;
    // Once this empties, Player and Winner cameras fill it again on a later frame.
    engine::Ref<engine::GameObject> target;
    bool activateOnAwake = false;
    bool instantBlend = false;
    // Seconds, or blend units per second when IsSpeedBased.
    float blendDuration = 1;
    engine::Ease blendEase = engine::Ease::OutQuad;
    // These four run once, in OnCreate, and need a manager.
    bool onAwakeCopySpring = false;
    bool onAwakeCopyPosition = false;
    bool onAwakeCopyRotation = false;
    bool onAwakeCopyFOV = false;
    // These four run on each Activate, after the object is switched on.
    bool copySpring = false;
    bool copyPosition = false;
    bool copyRotation = false;
    bool copyFOV = false;
    bool IsSpeedBased = false;

    engine::Vector3 Position() const;
    engine::Quaternion Rotation() const;
    // The spring's local position, zero without spring.
    engine::Vector3 SpringPosition();
    engine::Camera* Camera();
    engine::Transform* Spring();
    engine::Transform* Shake();
    BaseCameraManager* cameraManager() const;
    bool isActive() const;
    bool isSolo();
    std::string _blendName() const { return IsSpeedBased ? "Blend Speed" : "Blend Duration"; }
    std::string _toggleName() const { return IsSpeedBased ? "Speed Based" : "Duration Based"; }

    void OnCreate() override;
    void OnFirstFrame() override;
    virtual void OnLevelLoaded();
    void OnFrame() override;
    virtual void Activate();
    // Empty hooks for subclasses to fill.
    virtual void OnBlend() {}
    virtual void OnBlendEnded() {}
    virtual void Deactivate();
    virtual void Solo();
    virtual void Unsolo();
    virtual void SetTarget(engine::GameObject* newTarget);
    template <class T>
    T* GetCameraComponent() const;
    virtual void ToggleSpeedBased() { IsSpeedBased = !IsSpeedBased; }
    virtual void CopyMainCamera();
    virtual void CopyPosition();
    virtual void CopyRotation();
    virtual void CopyFOV();
    virtual void CopySpring();
    virtual void PasteMainCamera();
    void OnDestroyed() override;

protected:
    void RunCopies(bool spring, bool position, bool rotation, bool fov);
    bool FindManagerForTools();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _spring;
    engine::Ref<engine::Transform> _shake;
    engine::Ref<BaseCameraManager> _cameraManager;
    // Filled in OnCreate, so components added later are not found by GetCameraComponent.
    std::vector<engine::Ref<BaseCameraComponent>> _cameraComponents;
};

template <class T>
T* BaseVirtualCamera::GetCameraComponent() const {
    // The first match in list order wins, and a class derived from T matches too; an emptied
    // reference casts to null and is passed over.
    for (const auto& component : _cameraComponents)
        if (auto* typed = dynamic_cast<T*>(component.Get())) return typed;
    return nullptr;
}

}  // namespace game

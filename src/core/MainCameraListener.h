#pragma once

#include "core/ListenerBase.h"
#include "util/events/PersistentEvent.h"

#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

// Hands the game data's main camera to designer actions once when created, and again whenever
// a level load brings a different one.
class MainCameraListener : public ListenerBase {
public:
    PersistentEvent<engine::Camera*> cameraEvent;

    void OnCreate() override;

protected:
    using ListenerBase::Invoke;
    // Nothing for the camera handed on last; otherwise the camera list, then the base lists.
    virtual void Invoke(engine::Camera* camera);

    engine::Ref<engine::Camera> _camera;

private:
    void OnLevelLoaded();
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/InstanceList.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view into the scene: left-handed, looking along its transform's +Z. Screen points are in
// pixels from the bottom-left corner with z the distance along the view; viewport points run
// 0..1 over the camera's rect.
class Camera : public Behaviour, public InstanceList<Camera> {
public:
    Camera() = default;
    Camera(const Camera&) = default;

    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    int cullingMask = -1;
    Rect rect{0, 0, 1, 1};  // normalised viewport rectangle
    std::shared_ptr<RenderTexture> targetTexture;

    // The first enabled camera tagged "MainCamera" on an active object of the loaded scenes.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    // Of the target texture when there is one, else of the screen, times the rect.
    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;
    // Width over height of the pixel rect unless set.
    float aspect() const;
    void set_aspect(float value) { _aspect = value; }
    void ResetAspect() { _aspect = 0; }

    Matrix4x4 projectionMatrix() const;
    // World to view space; view space looks down -Z, as OpenGL's.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const { return ViewportToScreenPoint(WorldToViewportPoint(position)); }
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    // z is the distance in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const { return ViewportToWorldPoint(ScreenToViewportPoint(position)); }
    // From the near plane through the point (the camera's forward for an orthographic camera).
    Ray ViewportPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

private:
    float _aspect = 0;  // 0: from the pixel rect
};

}  // namespace engine

/*
 * Finds cameras in the scenes and converts points between world, viewport and screen space. The
 * rect in pixels gives the aspect, which both the projection and the way back to world space use,
 * so the two directions agree. The world-facing conversions go through viewport space, and the
 * screen ones only scale and shift by the pixel rect.
 */
#include "engine/render/Camera.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/RenderTexture.h"

#include <cmath>

namespace engine {

// Searches anew on each call and returns null when no active camera has the tag.
Camera* Camera::main() {
    for (Camera* camera : FindInScenes())
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* camera : FindInScenes())
        if (camera->isActiveAndEnabled()) out.push_back(camera);
    return out;
}

// A rect of {0.5, 0, 0.5, 1} on a 1920 by 1080 target gives {960, 0, 960, 1080}.
Rect Camera::pixelRect() const {
    const float w = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width());
    const float h = targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    if (_aspect > 0) return _aspect;
    Rect r = pixelRect();
    // A rect without height gives 1 instead of a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // The size is half the height: 5 with an aspect of 2 covers -10..10 across and -5..5 up.
        const float h = orthographicSize, w = orthographicSize * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Unit scale keeps the object's own scale out of the view, so scaling a camera does not
    // stretch the picture.
    Matrix4x4 world = t ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) : Matrix4x4();
    // The flip comes after the inverse: a point 10 in front of the camera is at z 10 in its local
    // space and at -10 in view space.
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * world.inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    const float w = clip.w != 0 ? clip.w : 1e-20f;
    // Maps -1..1 to 0..1, so a clip x of 0 becomes 0.5. The z is the distance in front of the
    // camera, negative behind it, and not a depth buffer value.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 p) const {
    Rect r = pixelRect();
    return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
    Rect r = pixelRect();
    return {r.width != 0 ? (p.x - r.x) / r.width : 0.0f, r.height != 0 ? (p.y - r.y) / r.height : 0.0f, p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 p) const {
    const float nx = p.x * 2.0f - 1.0f, ny = p.y * 2.0f - 1.0f;
    // Half the view's height at distance z: with a 60 degree field of view and z 10 it is tan(30°)
    // * 10, about 5.77. An orthographic view has the same height at each distance.
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * p.z;
    // Z stays positive here because the transform looks along +Z; the flip belongs to view space
    // only.
    const Vector3 local(nx * halfHeight * aspect(), ny * halfHeight, p.z);
    const Transform* t = transform();
    if (!t) return local;
    return t->position() + t->rotation() * local;
}

// The given z is ignored and the near plane's distance used instead. Perspective rays fan out from
// the camera's position, while orthographic ones run parallel and differ only in origin.
Ray Camera::ViewportPointToRay(Vector3 p) const {
    const Vector3 onNear = ViewportToWorldPoint(Vector3(p.x, p.y, nearClipPlane));
    const Transform* t = transform();
    if (orthographic || !t) return Ray(onNear, t ? t->forward() : Vector3::forward());
    return Ray(onNear, onNear - t->position());
}

}  // namespace engine

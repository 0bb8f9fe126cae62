#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

#include <vector>

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree. A root screen-space overlay canvas covers the screen: its rectangle is
// the screen size divided by the scale factor, its Transform sits at the screen centre with a
// local scale of the scale factor, so world positions under it are screen pixels. A camera
// canvas does the same on a plane `planeDistance` in front of its camera. World-space canvases
// keep their authored rectangle. A canvas under another canvas is nested: it is laid out as an
// ordinary element and takes its sorting from the root unless `overrideSorting` is set.
// Needs a RectTransform on its object (added when missing).
class Canvas : public Behaviour {
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float referencePixelsPerUnit = 100.0f;

    // The root's factor for nested canvases. Set by a CanvasScaler when one is on the canvas.
    float scaleFactor() const;
    void set_scaleFactor(float value);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The camera that sees the canvas: none for overlay, the world camera (or the main camera
    // for a world canvas without one) otherwise.
    Camera* eventCamera() const;
    // The sorting order in effect: the root's unless this nested canvas overrides it.
    int effectiveSortingOrder() const;
    // The nearest canvas that decides sorting: the root, or a nested canvas overriding it.
    const Canvas* sortingCanvas() const;
    Rect pixelRect() const;
    RectTransform* rectTransform() const;

    // Brings every canvas's scale and every dirty layout up to date now.
    static void ForceUpdateCanvases();
    // Enabled canvases on active objects.
    static std::vector<Canvas*> allCanvases();

    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // Fits a root screen-space canvas to the screen; nothing for the others.
    void UpdateRootRect();

private:
    float _scaleFactor = 1.0f;
};

}  // namespace engine

#pragma once

namespace engine {

// The pointer messages a component receives for the collider on its own object, sent each
// frame at the Input stage from the main camera's view (the mouse, or touch 0 reported as
// the mouse): pressed over the collider, released (wherever) after a press on it, released
// over the same collider ("UpAsButton", before the release message), held after a press on
// it (each frame), entered, over (each frame, also the frame of entering), exited. Colliders
// on the Ignore Raycast layer or outside the camera's culling mask receive nothing.
class IMouseHandler {
public:
    virtual ~IMouseHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseExit() {}
};

}  // namespace engine

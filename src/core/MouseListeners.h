#pragma once

#include "core/ListenerBase.h"

#include "engine/ui/MouseHandler.h"

namespace game {

// Relays of the pointer notices the engine reports for the collider on the listener's own
// object (the mouse, or the first touch reported as the mouse).

// Pressed over the collider.
class OnMouseDownListener : public ListenerBase, public engine::IMouseHandler {
public:
    void OnMouseDown() override { Invoke(); }
};

// Released, wherever, after a press over the collider.
class OnMouseUpListener : public ListenerBase, public engine::IMouseHandler {
public:
    void OnMouseUp() override { Invoke(); }
};

// Released over the same collider it was pressed on.
class OnMouseUpAsButtonListener : public ListenerBase, public engine::IMouseHandler {
public:
    void OnMouseUpAsButton() override { Invoke(); }
};

// Every frame while a press that began over the collider is held.
class OnMouseDragListener : public ListenerBase, public engine::IMouseHandler {
public:
    void OnMouseDrag() override { Invoke(); }
};

class OnMouseEnterListener : public ListenerBase, public engine::IMouseHandler {
public:
    void OnMouseEnter() override { Invoke(); }
};

// Every frame while the pointer is over the collider.
class OnMouseOverListener : public ListenerBase, public engine::IMouseHandler {
public:
    void OnMouseOver() override { Invoke(); }
};

class OnMouseExitListener : public ListenerBase, public engine::IMouseHandler {
public:
    void OnMouseExit() override { Invoke(); }
};

}  // namespace game

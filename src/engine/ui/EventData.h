/*
 * Holds what UI handlers receive: a used flag and the event system as a base, a direction for
 * navigation, and the full press, hover and drag state for a pointer. The event system fills these
 * fields in before it calls handlers, and one pointer object serves many frames, so a field can
 * carry over from an earlier event.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

class Camera;
class EventSystem;
class GameObject;

// Passed to every handler; a handler may mark it used.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr);
    virtual ~BaseEventData();
    BaseEventData(const BaseEventData&) = default;
    BaseEventData& operator=(const BaseEventData&) = default;

    EventSystem* currentInputModule() const;
    GameObject* selectedObject() const;
    bool used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }

private:
    Ref<EventSystem> _eventSystem;
    bool _used = false;
};

// The values index the vector table in EventSystem::ProcessNavigation, so both must keep the same
// order; None has no entry there.
enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

// The state of one pointer (a finger or the mouse), kept across frames by the event system.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    int pointerId = 0;  // the finger id, -1 for the mouse
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    // The previous pointerPress, kept after a release to recognise repeated clicks.
    Ref<GameObject> lastPress;
    // The object that was hit, even when another one, or none, handled the press.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    // Objects that were sent an enter and not yet an exit.
    std::vector<Ref<GameObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Set by a press, cleared once a drag is under way or the pointer is released.
    bool eligibleForClick = false;
    int clickCount = 0;
    // Unscaled time of the latest press, not of the release.
    double clickTime = -1;
    bool useDragThreshold = true;
    bool dragging = false;

    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RaycastResult.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;

// Turns input into pointer and selection notices. One event system is current (the last one
// enabled that is still enabled). It follows one pointer: touch 0 while there are touches,
// else the mouse's left button. It runs at the Input frame stage, after input was read and
// before OnFrame, so handlers see this frame's input in their OnFrame.
//
// Per frame: the pointer is ray cast (EventSystem::RaycastAll; the first hit is current), then
// press (down, select or deselect, potential drag), enter and exit along the hierarchy, drag
// (begins once the pointer moved `pixelDragThreshold` pixels from the press; a drag ends the
// chance of a click, and releases a pressed object that is not the dragged one), release (up,
// click when released over the object that took the press, drop, end drag), scroll. A touch
// that ends also exits what it was over. Arrow keys move the selection, Return submits and
// Escape cancels, when `sendNavigationEvents`.
class EventSystem : public Behaviour {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    static EventSystem* current();
    static void set_current(EventSystem* value);

    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    GameObject* lastSelectedGameObject() const { return _lastSelected.Get(); }
    GameObject* firstSelectedGameObject() const { return firstSelected.Get(); }
    Ref<GameObject> firstSelected;
    bool sendNavigationEvents = true;
    int pixelDragThreshold = 10;
    bool alreadySelecting() const { return _selecting; }

    // Deselects the old object and selects the new one (none clears). Ignored while a
    // selection change is under way.
    void SetSelectedGameObject(GameObject* selected);
    void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);

    // Every hit under the pointer's position over all enabled raycasters, nearest first:
    // overlay canvases by sorting order, then by hierarchy (later roots and later siblings on
    // top), then camera and world canvases and colliders by their camera, sorting and distance.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
    // Whether the pointer is over a UI object (a touch finger id, or -1 for the mouse).
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The pointer's state, when one is tracked.
    const PointerEventData* pointerEventData() const { return _pointer.get(); }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // Called by the frame loop's Input stage for the current event system.
    void Process();

private:
    void ProcessPointer();
    void ProcessPress(PointerEventData& data, GameObject* over);
    void ProcessRelease(PointerEventData& data, GameObject* over, bool isTouch);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void ProcessNavigation();
    void DeselectIfSelectionChanged(GameObject* over, BaseEventData& data);

    Ref<GameObject> _selected;
    Ref<GameObject> _lastSelected;
    bool _selecting = false;
    std::unique_ptr<PointerEventData> _pointer;
    bool _pointerDown = false;
    bool _pointerIsTouch = false;
};

}  // namespace engine

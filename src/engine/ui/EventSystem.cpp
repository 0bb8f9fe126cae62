/*
 * Turns the mouse or the first touch into pointer events, and arrow, Return and Escape keys into
 * events for the selected object. Each Process call updates the selected object, then handles the
 * pointer, then navigation. The pointer step raycasts, takes the front hit and runs press,
 * release, hover and drag in that order on one PointerEventData kept between calls. Handlers may
 * destroy objects or change the selection, so targets are held as Refs and tested again between
 * calls.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/internal/UISystem.h"

#include <algorithm>

namespace engine {

BaseEventData::BaseEventData(EventSystem* eventSystem) : _eventSystem(eventSystem) {}
BaseEventData::~BaseEventData() = default;
EventSystem* BaseEventData::currentInputModule() const { return _eventSystem.Get(); }

GameObject* BaseEventData::selectedObject() const {
    EventSystem* system = _eventSystem.Get();
    return system ? system->currentSelectedGameObject() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
    // The raycaster behind the current hit supplies the camera; with no hit, or once the raycaster
    // is gone, the result is null.
    BaseRaycaster* module = pointerCurrentRaycast.module.Get();
    return module ? module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    BaseRaycaster* module = pointerPressRaycast.module.Get();
    return module ? module->eventCamera() : nullptr;
}

namespace {

// Longest gap in unscaled seconds between two presses that count as a series.
constexpr double kDoubleClickTime = 0.3;

// Moves the old press into lastPress. A release passes null, which leaves the released object
// there for the next press to compare with; setting the same object again keeps lastPress as it
// was.
void SetPress(PointerEventData& data, GameObject* press) {
    if (data.pointerPress.Get() == press) return;
    data.lastPress = data.pointerPress;
    data.pointerPress = press;
}

bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    // Compares squares to spare a root: with a threshold of 10, a move of (6, 8) gives 100 >= 100
    // and starts the drag.
    return (pressPos - currentPos).sqrMagnitude() >= threshold * threshold;
}

// Finds the nearest shared ancestor by testing each ancestor of one object against all of the
// other's. The objects themselves count, so a parent and its child yield the parent; separate
// hierarchies yield null.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = a->transform(); ta; ta = ta->parent())
        for (Transform* tb = b->transform(); tb; tb = tb->parent())
            if (ta == tb) return ta->gameObject();
    return nullptr;
}

// Lists an object and its ancestors, innermost first, up to but without `stopAt`; a null `stopAt`
// means up to the root. The list is complete before handlers run, so reparenting in a handler does
// not alter the walk.
std::vector<Ref<GameObject>> Chain(GameObject* from, GameObject* stopAt) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
        if (stopAt && t->gameObject() == stopAt) break;
        chain.emplace_back(t->gameObject());
    }
    return chain;
}

// True when `lhs` lies in front. Each rule decides only if the two differ in it, and the
// raycasters' own priorities come before the values of the single hits.
bool RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs) {
    BaseRaycaster* lm = lhs.module.Get();
    BaseRaycaster* rm = rhs.module.Get();
    if (lm != rm && lm && rm) {
        const Camera* lc = lm->eventCamera();
        const Camera* rc = rm->eventCamera();
        // Camera depth counts only when both raycasters have a camera; otherwise their priorities
        // decide.
        if (lc && rc && lc->depth != rc->depth) return lc->depth > rc->depth;
        if (lm->sortOrderPriority() != rm->sortOrderPriority()) return lm->sortOrderPriority() > rm->sortOrderPriority();
        if (lm->renderOrderPriority() != rm->renderOrderPriority())
            return lm->renderOrderPriority() > rm->renderOrderPriority();
    }
    if (lhs.sortingLayer != rhs.sortingLayer) return lhs.sortingLayer > rhs.sortingLayer;
    if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
    // Depth is compared only between hits of the same raycaster; across raycasters distance takes
    // over, nearest first.
    if (lhs.depth != rhs.depth && lm == rm) return lhs.depth > rhs.depth;
    if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
    return lhs.index < rhs.index;
}

}  // namespace

// Copies the settings only: the copy starts with no selection and no pointer of its own.
EventSystem::EventSystem(const EventSystem& other)
    : Behaviour(other),
      firstSelected(other.firstSelected),
      sendNavigationEvents(other.sendNavigationEvents),
      pixelDragThreshold(other.pixelDragThreshold) {}

EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() { return detail::UISystem::CurrentEventSystem(); }
void EventSystem::set_current(EventSystem* value) { detail::UISystem::SetCurrentEventSystem(value); }

void EventSystem::OnEnabled() { detail::UISystem::AddEventSystem(this); }

void EventSystem::OnDisabled() {
    detail::UISystem::RemoveEventSystem(this);
    if (_pointer) {
        PointerEventData& data = *_pointer;
        // Closes whatever is still open, so no object stays pressed, dragged or hovered: up, end
        // of drag, then exits. No click is sent, and the next pointer starts from new data.
        if (data.pointerPress) ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        if (data.pointerDrag && data.dragging) ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
        HandlePointerExitAndEnter(data, nullptr);
        _pointer.reset();
    }
    _pointerDown = false;
}

void EventSystem::OnDestroyed() { detail::UISystem::RemoveEventSystem(this); }

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
    // A handler that changes the selection from inside OnDeselect or OnSelect is ignored, which
    // keeps the pair of events from nesting.
    if (_selecting) return;
    if (selected == _selected.Get()) return;
    _selecting = true;
    Ref<GameObject> previous = _selected;
    // OnDeselect runs while the old object is still the selected one; OnSelect already sees the
    // new one.
    if (previous) ExecuteEvents::Execute(previous.Get(), eventData, &IDeselectHandler::OnDeselect);
    _lastSelected = previous;
    _selected = selected;
    if (selected) ExecuteEvents::Execute(selected, eventData, &ISelectHandler::OnSelect);
    _selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
    // Results replace the vector's old content rather than add to it.
    raycastResults.clear();
    for (BaseRaycaster* raycaster : detail::UISystem::Raycasters()) {
        Ref<BaseRaycaster> keep(raycaster);
        if (!keep || !raycaster->isActiveAndEnabled()) continue;
        raycaster->Raycast(eventData, raycastResults);
    }
    // Stable, so hits that compare equal keep the order in which the raycasters reported them.
    std::stable_sort(raycastResults.begin(), raycastResults.end(), RaycastComparer);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (!_pointer) return false;
    // An id of -1 asks about the current pointer whatever its kind; another id must match it.
    if (pointerId != -1 && _pointer->pointerId != pointerId) return false;
    return _pointer->pointerEnter.Get() != nullptr;
}

void EventSystem::Process() {
    // A handler may destroy this system, so the Ref is tested after each step before members are
    // touched again.
    Ref<EventSystem> self(this);
    if (_selected) {
        BaseEventData data(this);
        ExecuteEvents::Execute(_selected.Get(), data, &IUpdateSelectedHandler::OnUpdateSelected);
    }
    if (!self) return;
    ProcessPointer();
    if (!self) return;
    ProcessNavigation();
}

void EventSystem::ProcessPointer() {
    // A touch takes precedence over the mouse, and only touch 0 is followed.
    const bool isTouch = Input::touchCount() > 0;
    Vector2 position;
    bool pressed = false, released = false;
    int pointerId = -1;
    if (isTouch) {
        const Touch touch = Input::GetTouch(0);
        position = touch.position;
        pointerId = touch.fingerId;
        pressed = touch.phase == TouchPhase::Began;
        released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    } else {
        const Vector3 mouse = Input::mousePosition();
        position = {mouse.x, mouse.y};
        pressed = Input::GetMouseButtonDown(0);
        released = Input::GetMouseButtonUp(0);
        // Without a mouse the pointer step ends here and the stored pointer state stays as it is.
        if (!detail::UISystem::MousePresent(position, pressed || Input::GetMouseButton(0) || released)) return;
    }

    // A different pointer than last frame: the old one is let go first.
    if (_pointer && (_pointerIsTouch != isTouch || _pointer->pointerId != pointerId)) {
        PointerEventData& old = *_pointer;
        // Let go over no object, for instance when finger 1 replaces finger 0, so the new
        // pointer's position plays no part in the old one's release.
        if (_pointerDown) ProcessRelease(old, nullptr, _pointerIsTouch);
        HandlePointerExitAndEnter(old, nullptr);
        _pointer.reset();
        _pointerDown = false;
    }
    const bool fresh = !_pointer;
    if (fresh) _pointer = std::make_unique<PointerEventData>(this);
    PointerEventData& data = *_pointer;
    _pointerIsTouch = isTouch;
    data.Reset();
    data.pointerId = pointerId;
    // A new pointer or a press starts with no movement, so a jump to another spot is not read as a
    // drag. Otherwise going from (10, 10) to (13, 14) gives (3, 4).
    data.delta = fresh || pressed ? Vector2::zero() : position - data.position;
    data.position = position;
    data.scrollDelta = isTouch ? Vector2::zero() : Input::mouseScrollDelta();
    data.button = PointerEventData::InputButton::Left;

    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
    Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;

    // Press comes before release, so a tap that begins and ends within one frame still gets both.
    if (pressed && !_pointerDown) {
        _pointerDown = true;
        ProcessPress(data, over.Get());
    }
    if (released && _pointerDown) {
        _pointerDown = false;
        ProcessRelease(data, over.Get(), isTouch);
        // ProcessRelease has already sent the exits for a lifted finger; going on to the hover
        // step would enter the object again.
        if (isTouch) {
            _pointer.reset();
            return;
        }
    }
    // Hover is updated before the drag, so drag handlers see the object now under the pointer in
    // pointerEnter.
    HandlePointerExitAndEnter(data, over.Get());
    ProcessDrag(data);
    if (data.IsScrolling()) ExecuteEvents::ExecuteHierarchy(over.Get(), data, &IScrollHandler::OnScroll);
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* over) {
    Ref<GameObject> target(over);
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Comes before OnPointerDown, so a selection made by that handler is not cleared again.
    DeselectIfSelectionChanged(target.Get(), data);
    // A finger has not hovered before it lands, so the enter events are sent here, ahead of the
    // press.
    if (data.pointerEnter.Get() != target.Get()) HandlePointerExitAndEnter(data, target.Get());

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(target.Get(), data, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not presses still becomes pointerPress, which the release
    // needs to send it a click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target.Get());
    const double now = Time::unscaledTime();
    // Must run before SetPress overwrites lastPress. Presses on one object at 1.0, 1.2 and 1.4 s
    // count 1, 2, 3, since each is measured from the one before; a gap of 0.3 s or more starts
    // again at 1.
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    SetPress(data, pressed);
    data.rawPointerPress = target;
    // Looked up apart from the press, so a button and the scrolling area around it can take the
    // press and the drag respectively.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target.Get());
    if (data.pointerDrag)
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Sends up, then either a click or a drop, then the end of the drag. A click needs the release to
// resolve to the pressed object and no drag to have begun since the press.
void EventSystem::ProcessRelease(PointerEventData& data, GameObject* over, bool isTouch) {
    Ref<GameObject> target(over);
    if (data.pointerPress) ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target.Get());
    if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerClickHandler::OnPointerClick);
    else if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy(target.Get(), data, &IDropHandler::OnDrop);
    data.eligibleForClick = false;
    SetPress(data, nullptr);
    data.rawPointerPress = nullptr;
    // pointerDrag is cleared only after this, so both drop and end-of-drag handlers can still read
    // what was dragged.
    if (data.pointerDrag && data.dragging) ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A finger that lifts leaves everything it was over; a mouse goes on hovering.
    if (isTouch) HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    // A pointer at rest sends nothing, so OnDrag comes only in frames with movement.
    if (!data.IsPointerMoving() || !data.pointerDrag || !_pointerDown) return;
    if (!data.dragging &&
        ShouldStartDrag(data.pressPosition, data.position, static_cast<float>(pixelDragThreshold), data.useDragThreshold)) {
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
        // Set after the call, so OnBeginDrag still sees `dragging` as false. The handler may also
        // drop pointerDrag, hence the test that follows.
        data.dragging = true;
    }
    if (!data.dragging || !data.pointerDrag) return;
    // Dragging ends the chance of a click and lets go of a pressed object that does not drag.
    data.eligibleForClick = false;
    // Dragging a list by one of its buttons ends here for the button: it gets its up event now and
    // no click later.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        SetPress(data, nullptr);
        data.rawPointerPress = nullptr;
    }
    if (data.pointerDrag) ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

// Sends exits and enters for a move between objects, leaving shared ancestors alone: from one
// child of a panel to its sibling, only the children are told. A null `newEnter` leaves
// everything.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    Ref<GameObject> target(newEnter);
    // pointerEnter also reads as null when the entered object was destroyed. Its surviving
    // ancestors in `hovered` then get an exit here and may be entered again below.
    if (!target || !data.pointerEnter) {
        // A copy, because a handler may change the hovered list during the loop.
        const auto hovered = data.hovered;
        for (const Ref<GameObject>& h : hovered)
            if (h) ExecuteEvents::Execute(h.Get(), data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!target) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == target.Get()) return;
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), target.Get());
    Ref<GameObject> common(commonRoot);
    for (const Ref<GameObject>& go : Chain(data.pointerEnter.Get(), commonRoot)) {
        if (go) ExecuteEvents::Execute(go.Get(), data, &IPointerExitHandler::OnPointerExit);
        std::erase(data.hovered, go);
    }
    // Stored before the enter events, so their handlers already see the new object.
    data.pointerEnter = target;
    // An exit handler may have destroyed the target.
    if (!target) return;
    for (const Ref<GameObject>& go : Chain(target.Get(), common.Get())) {
        if (go) ExecuteEvents::Execute(go.Get(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(go);
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over, BaseEventData& data) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    // Pressing the selected object keeps the selection; another target or empty space clears it.
    // Selecting the new object is left to its own handlers.
    if (selectHandler != _selected.Get()) SetSelectedGameObject(nullptr, data);
}

void EventSystem::ProcessNavigation() {
    if (!sendNavigationEvents || !_selected) return;
    AxisEventData axis(this);
    // One direction per call: with Left and Up pressed in the same frame, Left wins.
    if (Input::GetKeyDown(KeyCode::LeftArrow)) axis.moveDir = MoveDirection::Left;
    else if (Input::GetKeyDown(KeyCode::RightArrow)) axis.moveDir = MoveDirection::Right;
    else if (Input::GetKeyDown(KeyCode::UpArrow)) axis.moveDir = MoveDirection::Up;
    else if (Input::GetKeyDown(KeyCode::DownArrow)) axis.moveDir = MoveDirection::Down;
    if (axis.moveDir != MoveDirection::None) {
        static constexpr Vector2 kVectors[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
        // Indexed by the enum: Up is 1 and gives (0, 1). None is 4, past the end of the table, so
        // it is ruled out first.
        axis.moveVector = kVectors[static_cast<int>(axis.moveDir)];
        ExecuteEvents::Execute(_selected.Get(), axis, &IMoveHandler::OnMove);
    }
    // OnMove may have changed or cleared the selection; Return and Escape go to whatever is
    // selected now.
    if (!_selected) return;
    BaseEventData data(this);
    if (Input::GetKeyDown(KeyCode::Return)) ExecuteEvents::Execute(_selected.Get(), data, &ISubmitHandler::OnSubmit);
    // Tested again, since the submit handler may have cleared the selection.
    if (_selected && Input::GetKeyDown(KeyCode::Escape)) ExecuteEvents::Execute(_selected.Get(), data, &ICancelHandler::OnCancel);
}

}  // namespace engine

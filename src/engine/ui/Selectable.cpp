/*
 * Keeps pointer and selection flags for a control, derives one visual state from them and fades
 * the target graphic to that state's tint. Each handler changes its flag first and then
 * re-evaluates, so the tint follows from the flags and not from the event that came. Enabled
 * controls sit in a shared registry, which directional navigation searches for the best neighbour.
 * Selection itself belongs to the event system: Select and OnPointerDown ask it, and `_selected`
 * changes when OnSelect or OnDeselect comes back.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {
// Shared by all controls and built on first use, so it does not depend on the initialisation order
// of other statics.
std::vector<Ref<Selectable>>& Registry() {
    static std::vector<Ref<Selectable>> all;
    return all;
}

Color Multiply(Color a, float m) { return Color(a.r * m, a.g * m, a.b * m, a.a * m); }

// A point on the edge of `rect`'s rectangle in local `direction`, in world space.
Vector3 GetPointOnRectEdge(const RectTransform* rect, Vector2 direction) {
    if (!rect) return Vector3::zero();
    // Scales the larger component to 1 so that the point lands on the border: (0.6, 0.3) becomes
    // (1, 0.5), which on a 200 by 100 rectangle is the centre plus (100, 25). A zero direction
    // skips the division and gives the centre.
    if (direction != Vector2::zero()) direction /= Mathf::Max(Mathf::Abs(direction.x), Mathf::Abs(direction.y));
    const Rect r = rect->rect();
    const Vector2 p = r.center() + Vector2::Scale(r.size(), direction * 0.5f);
    return Vector3(p.x, p.y, 0);
}
}  // namespace

// Pointer and selection flags are not copied, and the copy joins the registry only in its own
// OnEnabled.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      IPointerEnterHandler(other),
      IPointerExitHandler(other),
      ISelectHandler(other),
      IDeselectHandler(other),
      IMoveHandler(other),
      transition(other.transition),
      colors(other.colors),
      navigation(other.navigation),
      targetGraphic(other.targetGraphic),
      _interactable(other._interactable) {}

void Selectable::set_interactable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    // A control that can't be used must not keep the selection. The flag is already written, so a
    // refresh during the deselection sees the disabled state.
    if (!value) {
        EventSystem* system = EventSystem::current();
        if (system && system->currentSelectedGameObject() == gameObject()) system->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(gameObject()); }

// Ignores selection and interactability, so it can be true while currentSelectionState gives
// Selected or Disabled.
bool Selectable::IsHighlighted() const { return _pointerInside && !_pointerDown; }

// The order of the tests is the priority. A press dragged off the control keeps `_pointerDown` but
// loses `_pointerInside`, so it shows Selected if the press selected it, else Normal; coming back
// shows Pressed again.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown && _pointerInside) return SelectionState::Pressed;
    if (_selected) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::currentTint() const {
    switch (currentSelectionState()) {
        case SelectionState::Normal: return Multiply(colors.normalColor, colors.colorMultiplier);
        case SelectionState::Highlighted: return Multiply(colors.highlightedColor, colors.colorMultiplier);
        case SelectionState::Pressed: return Multiply(colors.pressedColor, colors.colorMultiplier);
        case SelectionState::Selected: return Multiply(colors.selectedColor, colors.colorMultiplier);
        case SelectionState::Disabled: return Multiply(colors.disabledColor, colors.colorMultiplier);
    }
    return Color::white();
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    if (transition != Transition::ColorTint) return;
    if (Graphic* g = targetGraphic.Get()) g->CrossFadeColor(currentTint(), colors.fadeDuration, true, true);
}

// Returns a snapshot, so the registry may change while a caller walks the list. The raw pointers
// do not keep the controls alive.
std::vector<Selectable*> Selectable::allSelectablesArray() {
    std::vector<Selectable*> out;
    for (const Ref<Selectable>& s : Registry())
        if (Selectable* item = s.Get(); item && item->isActiveAndEnabled()) out.push_back(item);
    return out;
}

// The score is the cosine of the angle to `dir` divided by the distance, so near and straight
// ahead wins. Going right, a centre at (100, 0) scores 100 / 10000 = 0.01 and one at (60, 60)
// scores 60 / 7200 = 0.0083. On a tie the control enabled earlier stays.
Selectable* Selectable::FindSelectable(Vector3 dir) const {
    dir = dir.normalized();
    const RectTransform* rt = GetComponent<RectTransform>();
    const Transform* t = transform();
    const Vector3 localDir = t->InverseTransformDirection(dir);
    // The edge point is in local space until this transform. Starting at the border keeps a wide
    // control's own size out of the distance.
    const Vector3 pos = t->TransformPoint(GetPointOnRectEdge(rt, Vector2(localDir.x, localDir.y)));
    float maxScore = Mathf::NegativeInfinity;
    Selectable* best = nullptr;
    for (Selectable* sel : allSelectablesArray()) {
        if (sel == this || !sel->IsInteractable() || sel->navigation.mode == Navigation::Mode::None) continue;
        const RectTransform* srt = sel->GetComponent<RectTransform>();
        const Vector3 centre = srt ? Vector3(srt->rect().center().x, srt->rect().center().y, 0) : Vector3::zero();
        const Vector3 myVector = sel->transform()->TransformPoint(centre) - pos;
        const float dot = Vector3::Dot(dir, myVector);
        // Drops controls behind or exactly sideways, and also a zero distance, which the next line
        // would divide by.
        if (dot <= 0) continue;
        const float score = dot / myVector.sqrMagnitude();
        if (score > maxScore) {
            maxScore = score;
            best = sel;
        }
    }
    return best;
}

namespace {
// None and Explicit fall through to false; callers deal with Explicit before asking.
bool Allows(const Navigation& n, bool horizontal) {
    if (n.mode == Navigation::Mode::Automatic) return true;
    return horizontal ? n.mode == Navigation::Mode::Horizontal : n.mode == Navigation::Mode::Vertical;
}
}  // namespace

// An explicit link is returned as it is, even when empty, with no search as fallback. Otherwise
// the direction turns with the control, so left means its own left.
Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.Get();
    return Allows(navigation, true) ? FindSelectable(transform()->rotation() * Vector3::left()) : nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.Get();
    return Allows(navigation, true) ? FindSelectable(transform()->rotation() * Vector3::right()) : nullptr;
}
Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.Get();
    return Allows(navigation, false) ? FindSelectable(transform()->rotation() * Vector3::up()) : nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.Get();
    return Allows(navigation, false) ? FindSelectable(transform()->rotation() * Vector3::down()) : nullptr;
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    // Ignores requests made while a selection change is still running, such as from a select
    // handler.
    if (!system || system->alreadySelecting()) return;
    system->SetSelectedGameObject(gameObject());
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
    // Without an active target the event stays unused and the selection stays put.
    if (target && target->isActiveAndEnabled()) {
        eventData.Use();
        target->Select();
    }
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Left: Navigate(eventData, FindSelectableOnLeft()); break;
        case MoveDirection::Right: Navigate(eventData, FindSelectableOnRight()); break;
        case MoveDirection::Up: Navigate(eventData, FindSelectableOnUp()); break;
        case MoveDirection::Down: Navigate(eventData, FindSelectableOnDown()); break;
        case MoveDirection::None: break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable() && navigation.mode != Navigation::Mode::None) {
        if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(gameObject(), eventData);
    }
    // Set even when the control is not interactable; currentSelectionState tests that first and
    // still gives Disabled.
    _pointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _pointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    _selected = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    _selected = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnabled() {
    auto& all = Registry();
    // Removing the old entry first prevents duplicates and moves a re-enabled control to the end.
    // Dead references go in the same pass.
    std::erase_if(all, [this](const Ref<Selectable>& s) { return !s || s.Get() == this; });
    all.emplace_back(this);
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDisabled() {
    std::erase_if(Registry(), [this](const Ref<Selectable>& s) { return !s || s.Get() == this; });
    // A control disabled in the middle of a press would otherwise show as pressed when enabled
    // again.
    _pointerInside = false;
    _pointerDown = false;
    _selected = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDestroyed() { std::erase_if(Registry(), [this](const Ref<Selectable>& s) { return !s || s.Get() == this; }); }

}  // namespace engine

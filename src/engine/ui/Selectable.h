#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Navigation.h"

#include <vector>

namespace engine {

class Graphic;

// Base of the controls: interactable state, the visual state that follows the pointer and the
// selection (normal, highlighted, pressed, selected, disabled), the tint of `targetGraphic`
// for that state (applied at once: fades are state only) and navigation between selectables.
// A control is interactable when `interactable` is set and every enclosing canvas group allows
// interaction. Pressing it selects it in the current event system unless navigation is None.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Selectable() = default;
    Selectable(const Selectable& other);

    bool interactable() const { return _interactable; }
    void set_interactable(bool value);
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Navigation navigation;
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    // The tint the state shows (colour of the state times the multiplier).
    Color currentTint() const;
    bool isPointerInside() const { return _pointerInside; }
    bool isPointerDown() const { return _pointerDown; }

    Selectable* FindSelectable(Vector3 direction) const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    // Makes this the current event system's selection.
    virtual void Select();

    // Every enabled selectable on an active object, in the order they were enabled.
    static std::vector<Selectable*> allSelectablesArray();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

protected:
    // Re-applies the tint for the current state.
    void EvaluateAndTransitionToSelectionState();
    bool IsHighlighted() const;

private:
    void Navigate(AxisEventData& eventData, Selectable* target);
    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _selected = false;
};

}  // namespace engine

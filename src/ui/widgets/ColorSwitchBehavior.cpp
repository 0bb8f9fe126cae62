/*
 * Recolours the labels of a button as it turns interactable or not. OnCreate notes the colour name
 * every listener starts with, OnFrame polls the button and calls Refresh when its state differs
 * from the one last applied, and Refresh takes the new names from GetColor. A click runs OnClick,
 * which switches the button off and refreshes at once instead of waiting for the next poll.
 */
#include "ui/widgets/ColorSwitchBehavior.h"

#include "ui/views/UITheme.h"
#include "ui/widgets/ClickableBehavior.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void ColorSwitchBehavior::OnCreate() {
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    _clickableBehavior = engine::Ref<ClickableBehavior>(GetComponent<ClickableBehavior>());
    std::vector<UIColorListener*> listeners;
    if (UIColorListener* own = GetComponent<UIColorListener>()) listeners.push_back(own);
    for (UIColorListener* listener : gameObject()->GetComponentsInChildren<UIColorListener>())
        if (listeners.empty() || listener != listeners.front()) listeners.push_back(listener);
    for (UIColorListener* listener : listeners) {
        // _colors and _colorsLabel grow in step, so one index means the same listener in both. The
        // starting name is kept because Refresh overwrites the listener's own.
        _colors.emplace_back(listener);
        _colorsLabel.push_back(listener->ColorName());
        if (_colorLabel.empty() && listener->ColorName() != _whiteLabel && listener->ColorName() != _outlineLabel)
            _colorLabel = listener->ColorName();
    }
    _isInteractable = ButtonInteractable();
    if (engine::Button* button = _button.Get()) button->onClick.AddListener(this, [this] { OnClick(); });
}

bool ColorSwitchBehavior::ButtonInteractable() const {
    const engine::Button* button = _button.Get();
    return button && button->interactable();
}

void ColorSwitchBehavior::OnEnabled() { Refresh(); }

void ColorSwitchBehavior::OnFrame() {
    if (ButtonInteractable() != _isInteractable) Refresh();
}

void ColorSwitchBehavior::Refresh() {
    if (!engine::Application::isPlaying()) return;
    const bool interactable = ButtonInteractable();
    // The first listener (the button's own, when it has one) keeps its colour.
    for (size_t i = 1; i < _colors.size(); ++i)
        if (UIColorListener* listener = _colors[i].Get()) listener->set_ColorName(GetColor(_colorsLabel[i], interactable));
    _isInteractable = interactable;
}

// With _colorLabel "Blue", an interactable button keeps "White" as "White" and "Blue" as "Blue"; a
// non-interactable one swaps them, and reverseColors exchanges the two states. A name that is
// neither white nor outline counts as the coloured one.
std::string ColorSwitchBehavior::GetColor(const std::string& label, bool interactable) const {
    if (label == _outlineLabel) return _outlineLabel;
    std::string main = _colorLabel;
    std::string other = _whiteLabel;
    if (reverseColors) std::swap(main, other);
    if (label == _whiteLabel) return interactable ? other : main;
    return interactable ? main : other;
}

void ColorSwitchBehavior::OnClick() {
    engine::Button* button = _button.Get();
    if (!button || !button->interactable()) return;
    button->set_interactable(false);
    Refresh();
}

}  // namespace game

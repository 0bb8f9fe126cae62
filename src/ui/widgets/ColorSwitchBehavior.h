#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
}  // namespace engine

namespace game {

class ClickableBehavior;
class UIColorListener;

// Swaps a button's white and coloured labels while the button is not interactable; a click
// makes the button non-interactable once.
class ColorSwitchBehavior : public TavikBehavior {
public:
    ColorSwitchBehavior() = default;
    ColorSwitchBehavior(const ColorSwitchBehavior& other) : TavikBehavior(other), reverseColors(other.reverseColors) {}

    bool reverseColors = false;

    void Refresh();
    std::string GetColor(const std::string& label, bool interactable) const;
    void OnClick();

    void OnCreate() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    bool ButtonInteractable() const;

    engine::Ref<engine::Button> _button;
    std::vector<engine::Ref<UIColorListener>> _colors;
    std::vector<std::string> _colorsLabel;
    std::string _colorLabel;
    std::string _whiteLabel = "White";
    std::string _outlineLabel = "Outline";
    engine::Ref<ClickableBehavior> _clickableBehavior;
    bool _isInteractable = false;
};

}  // namespace game

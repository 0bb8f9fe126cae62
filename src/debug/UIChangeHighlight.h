#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class SubmitBehavior;

// Recolours its label or image with the theme colour "Modified" while the widget above it
// shows a value other than the one it was bound to. Colours are taken once, at creation.
class UIChangeHighlight : public TavikBehavior {
public:
    UIChangeHighlight() = default;
    UIChangeHighlight(const UIChangeHighlight& other)
        : TavikBehavior(other),
          optionalText(other.optionalText),
          overrideOptionalColor(other.overrideOptionalColor),
          optionalColor(other.optionalColor) {}

    engine::Ref<engine::Text> optionalText;
    bool overrideOptionalColor = false;
    std::string optionalColor = "White";

    void OnCreate() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    void Refresh();

private:
    engine::Ref<SubmitBehavior> _submitBehavior;
    engine::Color _themeModifiedColor{0, 0, 0, 0};
    engine::Color _initialColor{0, 0, 0, 0};
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _image;
    engine::Color _optionalModifiedColor{0, 0, 0, 0};
    engine::Color _optionalInitialColor{0, 0, 0, 0};
    bool _isDisabledByDefault = false;
    engine::Event<>::Token _token = 0;
};

}  // namespace game

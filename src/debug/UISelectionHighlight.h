#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class UIChangeHighlight;

// Recolours its label or image with the theme colour "Selected" while the selectable control
// above it holds the selection. The authored look stands until the first selection change.
class UISelectionHighlight : public TavikBehavior {
public:
    UISelectionHighlight() = default;
    UISelectionHighlight(const UISelectionHighlight& other)
        : TavikBehavior(other), overrideHightlightColor(other.overrideHightlightColor), hightlightColor(other.hightlightColor) {}

    bool overrideHightlightColor = false;
    engine::Color hightlightColor{0, 0, 0, 0};

    void OnCreate() override;
    void OnDestroyed() override;

    void Refresh(engine::GameObject* selection);

private:
    engine::Ref<engine::GameObject> _selectionTarget;
    engine::Color _themeHightlightColor{0, 0, 0, 0};
    engine::Color _initialColor{0, 0, 0, 0};
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _image;
    engine::Ref<UIChangeHighlight> _colorModified;
    bool _isDisabledByDefault = false;
    engine::Event<engine::GameObject*>::Token _token = 0;
};

}  // namespace game

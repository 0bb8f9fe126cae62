/*
 * Drives two highlights that recolour a label or image on the same object. Both record the
 * original look at creation and later switch between it and a theme colour through ApplyLook.
 * UIChangeHighlight reacts to its widget's OnValueChanged, UISelectionHighlight to the shared
 * selection event. When the selection leaves, the second calls the first's Refresh, so a modified
 * mark reappears.
 */
#include "debug/SubmitBehavior.h"
#include "debug/EventSystemSelection.h"
#include "debug/UIChangeHighlight.h"
#include "debug/UISelectionHighlight.h"

#include "core/BaseGameData.h"
#include "ui/views/UITheme.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// Null without game data or without a theme; the theme colours then keep the values they were
// declared with.
UITheme* Theme() {
    BaseGameData* data = BaseGameData::Instance();
    return data ? data->UITheme.Get() : nullptr;
}

// The own label's colour and switch, then the image's (the image wins when both exist).
void RecordLook(engine::Text* text, engine::Image* image, engine::Color& color, bool& disabledByDefault) {
    if (text) {
        color = text->color();
        disabledByDefault = !text->enabled();
    }
    if (image) {
        color = image->color();
        disabledByDefault = !image->enabled();
    }
}

// A graphic that started disabled is visible only while `on` holds. One that started enabled is
// never switched off here and only changes colour.
void ApplyLook(engine::Text* text, engine::Image* image, bool on, bool disabledByDefault, engine::Color color) {
    for (engine::Graphic* graphic : {static_cast<engine::Graphic*>(text), static_cast<engine::Graphic*>(image)}) {
        if (!graphic) continue;
        if (on)
            graphic->set_enabled(true);
        else if (disabledByDefault)
            graphic->set_enabled(false);
        graphic->set_color(color);
    }
}

}  // namespace

// ---------------------------------------------------------------- UIChangeHighlight

void UIChangeHighlight::OnCreate() {
    _submitBehavior = engine::Ref<SubmitBehavior>(GetComponentInParent<SubmitBehavior>(true));
    _text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    _image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    if (UITheme* theme = Theme()) {
        _themeModifiedColor = theme->GetColor("Modified");
        _optionalModifiedColor = theme->GetColor(overrideOptionalColor ? optionalColor : std::string("White"));
    }
    // The callback captures this, so OnDestroyed has to remove it with the stored token.
    if (SubmitBehavior* widget = _submitBehavior.Get()) _token = widget->OnValueChanged.Subscribe(this, [this] { Refresh(); });
    // Must run before Refresh, which may already apply the modified colour; recorded afterwards,
    // that colour would pass for the original one.
    RecordLook(_text.Get(), _image.Get(), _initialColor, _isDisabledByDefault);
    if (engine::Text* second = optionalText.Get()) _optionalInitialColor = second->color();
    Refresh();
}

void UIChangeHighlight::OnEnabled() { Refresh(); }

void UIChangeHighlight::OnDestroyed() {
    // The event belongs to the widget, so there is nothing to unsubscribe from once the widget is
    // gone.
    if (SubmitBehavior* widget = _submitBehavior.Get()) widget->OnValueChanged.Unsubscribe(_token);
}

// Without a widget the look counts as unmodified. The optional text changes colour only; its
// enabled switch is left alone.
void UIChangeHighlight::Refresh() {
    const SubmitBehavior* widget = _submitBehavior.Get();
    const bool modified = widget && widget->HasBeenModified();
    ApplyLook(_text.Get(), _image.Get(), modified, _isDisabledByDefault, modified ? _themeModifiedColor : _initialColor);
    if (engine::Text* second = optionalText.Get())
        second->set_color(modified ? _optionalModifiedColor : _optionalInitialColor);
}

// ---------------------------------------------------------------- UISelectionHighlight

void UISelectionHighlight::OnCreate() {
    _colorModified = engine::Ref<UIChangeHighlight>(GetComponent<UIChangeHighlight>());
    // Selection events carry game objects, so the control's object is kept for comparison rather
    // than the control itself.
    if (auto* control = GetComponentInParent<engine::Selectable>(true))
        _selectionTarget = engine::Ref<engine::GameObject>(control->gameObject());
    _text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    _image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    if (UITheme* theme = Theme()) _themeHightlightColor = theme->GetColor("Selected");
    RecordLook(_text.Get(), _image.Get(), _initialColor, _isDisabledByDefault);
    _token = EventSystemSelection::OnSelectionChange.Subscribe(this, [this](engine::GameObject* selection) { Refresh(selection); });
}

void UISelectionHighlight::OnDestroyed() { EventSystemSelection::OnSelectionChange.Unsubscribe(_token); }

void UISelectionHighlight::Refresh(engine::GameObject* selection) {
    const engine::Color color = overrideHightlightColor ? hightlightColor : _themeHightlightColor;
    const engine::GameObject* target = _selectionTarget.Get();
    // The target check matters when nothing is selected: a null selection would otherwise equal a
    // missing target and light the highlight.
    const bool selected = target && selection == target;
    ApplyLook(_text.Get(), _image.Get(), selected, _isDisabledByDefault, selected ? color : _initialColor);
    // Has to follow ApplyLook, which has just restored the initial look. For a modified widget
    // that loses the selection, the colour goes from selected to initial and then to modified
    // within this call.
    if (!selected)
        if (UIChangeHighlight* change = _colorModified.Get()) change->Refresh();
}

}  // namespace game

/*
 * Drives two parts of the debug panel: a titled category that shows or hides its registered
 * widgets together, and a button that toggles the "Debug" view. A category combines its hidden
 * flag with its place among its siblings to decide on the separator line, and rebuilds the menu's
 * layout after each change. The button's visibility is settled once on creation, partly from a
 * stored key that its own action writes.
 */
#include "debug/DebugCategory.h"
#include "debug/DebugButton.h"

#include "debug/DebugMenu.h"

#include "ui/views/UIView.h"
#include "util/extensions/LayoutExtensions.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

// ---------------------------------------------------------------- DebugCategory

void DebugCategory::OnEnabled() {
    DebugMenu* menu = GetComponentInParent<DebugMenu>(true);
    _debugMenuRect = engine::Ref<engine::RectTransform>(menu ? menu->GetComponent<engine::RectTransform>() : nullptr);
    Rebuild();
    // The line appears only when the next sibling exists and is not a category. With two
    // categories followed by another panel, only the second gets one. This is worked out on
    // enabling, so a later reordering shows only after the next enable.
    _separatorEnabled = false;
    engine::Transform* own = transform();
    if (engine::Transform* parent = own->parent()) {
        const int next = own->GetSiblingIndex() + 1;
        if (next < parent->childCount()) _separatorEnabled = !parent->GetChild(next)->gameObject()->GetComponent<DebugCategory>();
    }
    if (engine::GameObject* line = separator.Get(); line && !_hidden && _separatorEnabled) line->SetActive(true);
}

void DebugCategory::Setup(const std::string& name, bool hidden) {
    if (engine::Text* label = title.Get()) label->set_text(name);
    SetVisibility(hidden);
    // Puts the line behind the siblings present now, so widgets should be placed before this call.
    if (engine::GameObject* line = separator.Get()) line->transform()->SetAsLastSibling();
}

void DebugCategory::SetVisibility(bool hidden) {
    _hidden = hidden;
    for (const engine::Ref<engine::GameObject>& widget : _submitBehaviors)
        if (engine::GameObject* object = widget.Get()) object->SetActive(!hidden);
    if (engine::GameObject* line = separator.Get()) line->SetActive(!hidden && _separatorEnabled);
    Rebuild();
}

// Null and repeated widgets are ignored. The current hidden state is not applied to a new widget
// until the next SetVisibility.
void DebugCategory::AddSubmitBehavior(engine::GameObject* widget) {
    if (!widget) return;
    const engine::Ref<engine::GameObject> ref(widget);
    if (std::find(_submitBehaviors.begin(), _submitBehaviors.end(), ref) != _submitBehaviors.end()) return;
    _submitBehaviors.push_back(ref);
}

void DebugCategory::ToggleVisibility() { SetVisibility(!_hidden); }

void DebugCategory::Rebuild() {
    // Without a DebugMenu above, or before the first enable, there is no rect and nothing happens.
    if (engine::RectTransform* rect = _debugMenuRect.Get()) TavikExtensions::ForceRebuildLayouts(rect);
}

// ---------------------------------------------------------------- DebugButton

void DebugButton::OnCreate() {
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (engine::Button* button = _button.Get()) button->onClick.AddListener(this, [this] { Action(); });
    // A developer entry: a stored key alone never shows it in a release build.
    const bool shown = engine::Application::isEditor() ||
                       (engine::Application::isDebugBuild() && engine::PlayerPrefs::HasKey(kShownKey));
    // The editor shows the button without the key; a debug build needs the key as well.
    gameObject()->SetActive(shown);
}

void DebugButton::Action() {
    const engine::Button* button = _button.Get();
    // Checked here too because Action is public and can run without a click.
    if (!button || !button->interactable()) return;
    if (UIView::IsVisible("Debug")) {
        UIView::Hide("Debug");
    } else {
        UIView::Show("Debug");
        // Written only on opening. OnCreate tests whether the key exists, not its value, so hiding
        // the view later does not remove the button.
        engine::PlayerPrefs::SetInt(kShownKey, 1);
    }
}

}  // namespace game
